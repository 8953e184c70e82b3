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

private:
    // From `first` up to but not including `end`.
    struct IndexRange {
        int first = 0;
        int end = 0;
    };

    void InitData(std::vector<std::any> items);
    void Clear();
    void CalcAndSetContentSize();
    void OnScrollValueChanged();
    IndexRange CalcIndexes() const;
    void DisAppearCells(IndexRange shown);
    // Whether any did.
    bool AppearCells(IndexRange shown);
    void CalcAndSetCellsSblingIndex();
    Ref<TableViewCell> GetOrCreateCell();
    Vec2 CalcCellPos(int index) const;

    int RowCount() const { return (static_cast<int>(baseDatas.size()) + lineCount - 1) / lineCount; }
    float RowHeight() const { return cellTemplate->Size().y; }

    std::vector<std::any> baseDatas;
    // Null until there is data.
    Ref<Node> contentRT;
    // The cells on show, by the index of their item.
    std::map<int, Ref<TableViewCell>> cellRTDict;
    std::vector<Ref<TableViewCell>> unUseCellRTStack;
};
