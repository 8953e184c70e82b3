#pragma once

#include <any>
#include <map>
#include <vector>

#include "engine/ui/ScrollView.h"

// The base of a TableView's cells.
class TableViewCell : public Component {
public:
    // The cell goes back to the pool.
    virtual void ResetStatus() {}
    // The cell is to show this item.
    virtual void SetData(const std::any& /*item*/) {}

    // Turns the scrolling of its list on or off.
    void SetListViewStatus(bool scrolls);
};

// Shows a long list as a grid in its node's scroll view, with cells only for the rows that are in sight. Cells that
// scroll out are reused for those that scroll in.
class TableView : public Component {
public:
    // It carries a TableViewCell, has its pivot at half height, and is as high as a row.
    Ref<Node> cellTemplate;
    // Cells per row.
    int lineCount = 1;
    float paddingUp = 10;
    float paddingDowm = 10;
    float spacingY = 10;
    // From one cell's centre to the next in its row.
    float widthX = 100;

    // Rebuilds the list from copies of the items. Throws for a lineCount below 1.
    template <class T>
    void SetData(const std::vector<T>& items) {
        InitData(std::vector<std::any>(items.begin(), items.end()));
    }
    // Gives every cell on show its item again.
    void Refresh();
    // Turns scrolling on or off.
    void SetStatus(bool scrolls) { GetNode()->Get<ScrollView>()->vertical = scrolls; }

protected:
    void OnScrollValueChanged();

    // A subclass may fit the paddings and the columns to its size here. They run before each new list is laid out.
    virtual void FixPadding() {}
    virtual void FixSpacingX() {}
    void FixViewportOffset() { viewportOffsetUp = viewportOffsetDowm = spacingY; }

    void CalcAndSetContentSize();
    void CalcIndexes();
    void DisAppearCells();
    void AppearCells();
    void CalcAndSetCellsSblingIndex();
    Vec2 CalcCellPos(int index) const;

private:
    void InitData(std::vector<std::any> items);
    // Without `destroy` it only hides the cells, until their rows have left the view and come back.
    void Clear(bool destroy);
    Ref<TableViewCell> GetOrCreateCell();

    int RowCount() const { return (cellCount + lineCount - 1) / lineCount; }
    float RowHeight() const { return cellTemplate->Size().y; }
    // The whole rows in that length of content, counted from one of its ends.
    int RowsWithin(float length, float padding) const;

    std::vector<std::any> baseDatas;
    int cellCount = 0;
    // Rows this near to the viewport count as in sight.
    float viewportOffsetUp = 0;
    float viewportOffsetDowm = 0;

    // Null until there is data.
    Ref<Node> contentRT;
    Ref<Node> viewportRT;
    // The content's length in the direction of scrolling.
    float contentWidth = 0;

    // The cells on show, by the index of their item.
    std::map<int, Ref<TableViewCell>> cellRTDict;
    std::vector<Ref<TableViewCell>> unUseCellRTStack;
    // All ascending: the items in sight, and those that the last pass brought into sight and took out of it.
    std::vector<int> oldIndexes;
    std::vector<int> appearIndexes;
    std::vector<int> disAppearIndexes;
};
