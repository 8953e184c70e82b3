#pragma once

#include <any>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/ScrollView.h"

// The base of long lists. It shows its items as a grid in its node's scroll view, with cells only for the rows that are
// in sight. A cell that scrolls out is parked, and serves the next row that scrolls in.
class RecyclingGrid : public Component {
public:
    // Turns scrolling on or off.
    void SetStatus(bool canMove) { GetNode()->Get<ScrollView>()->vertical = canMove; }

    // Cells per row.
    int lineCount = 1;
    float paddingUp = 10;
    float paddingDowm = 10;
    float spacingY = 10;
    // From one cell's centre to the next in its row.
    float widthX = 100;

protected:
    // It is as high as a row.
    virtual const Ref<Node>& CellTemplate() const = 0;
    virtual void ShowItem(Node& cell, const std::any& item) = 0;
    // The cell has been parked.
    virtual void ResetCell(Node& cell) = 0;
    // The rows before the first that needs a cell, when that much of the content lies above the viewport.
    virtual int RowsAbove(float scrolled) const = 0;

    // A subclass may fit the paddings and the columns to its size here. They run before each new list is laid out.
    virtual void FixPadding() {}
    virtual void FixSpacingX() {}
    void FixViewportOffset() { viewportOffsetUp = viewportOffsetDowm = spacingY; }

    // Shows new items where the list is scrolled to; forget the old cells first. Throws for a lineCount below 1.
    void LayOut(std::vector<std::any> items);
    // No item counts as being in sight any more. The cells themselves are left as they are.
    void ForgetShownCells();
    // The whole rows, each with its gap, in that height; at most all.
    int RowsIn(float height) const;

    void OnScrollValueChanged();
    void CalcAndSetContentSize();
    void CalcIndexes();
    void DisAppearCells();
    void AppearCells();
    void CalcAndSetCellsSblingIndex();
    Vec2 CalcCellPos(int index) const;

    std::vector<std::any> baseDatas;
    // Rows this near to the viewport count as in sight.
    float viewportOffsetUp = 0;
    float viewportOffsetDowm = 0;

    // Null until there is data.
    Ref<ScrollView> scrollRect;
    Ref<Node> contentRT;
    Ref<Node> viewportRT;

    // The cells in sight by the index of their item, and the parked ones.
    std::unordered_map<int, Ref<Node>> cellRTDict;
    std::vector<Ref<Node>> unUseCellRTStack;
    // The items that the last pass brought into sight, ascending.
    std::vector<int> appearIndexes;

private:
    using IndexedCell = std::pair<int, Ref<Node>>;

    Ref<Node> GetOrCreateCell();
    int RowCount() const { return (cellCount + lineCount - 1) / lineCount; }
    float RowHeight() const { return CellTemplate()->Size().y; }

    int cellCount = 0;
    // The content's extent along the list, which is its height.
    float contentWidth = 0;
    float pivotOffsetY = 0;

    // The items in sight. Like the other indexes they ascend.
    std::vector<int> oldIndexes;
    // These are members so that scrolling reuses their memory.
    std::vector<int> newIndexes;
    std::vector<int> disAppearIndexes;
    std::vector<IndexedCell> cellRTListForSort;
};
