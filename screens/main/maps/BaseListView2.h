#pragma once

#include <any>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

class ScrollView;

// A vertical list in its node's scroll view that keeps cells only for the lines in view. A cell that scrolls out is
// parked, and serves the next line that scrolls in.
class BaseListView2 : public Component {
public:
    // Rebuilds the list from copies of the entries, and scrolls to its top.
    template <class T>
    void GetAndShowData(const std::vector<T>& datas) {
        Rebuild(std::vector<std::any>(datas.begin(), datas.end()));
    }
    // Shows the entries where the list is scrolled to. It must have been called before the component starts.
    void SetData(std::vector<std::any> datas);
    // Destroys every cell, or only hides and parks those in view.
    void Clear(bool destroy);
    // The cells that came into view when the list last moved or was filled, in the order of their entries.
    std::vector<Ref<Node>> CurShowItem() const;
    void UpdateData();
    // Turns scrolling on or off.
    void SetStatus(bool canMove);
    void FixViewportOffset() { viewportOffsetUp = viewportOffsetDowm = spacingY; }
    // This list takes its padding and its column spacing from the template as they are.
    void FixPadding() {}
    void FixSpacingX() {}

    // It carries a BaseListViewItem, and is as high as a line.
    Ref<Node> cellTemplateRT;
    // Cells in a line.
    int lineCount = 1;
    float paddingUp = 10;
    float paddingDowm = 10;
    float spacingY = 10;
    // From one cell's centre to the next in its line.
    float widthX = 100;

private:
    using IndexedCell = std::pair<int, Ref<Node>>;

    void OnStart() override;
    void Rebuild(std::vector<std::any> datas);
    void CalcAndSetContentSize();
    void Recalculate();
    void CalcIndexes();
    void DisAppearCells();
    void AppearCells();
    void CalcAndSetCellsSblingIndex();
    Ref<Node> GetOrCreateCell();
    Vec2 CalcCellPos(int index) const;

    int Lines() const { return (cellCount + lineCount - 1) / lineCount; }
    float CellHeight() const { return cellTemplateRT->Size().y; }
    // The whole lines in that height, at most all.
    int LinesIn(float height) const;

    std::vector<std::any> baseDatas;
    int cellCount = 0;
    Ref<ScrollView> scrollRect;
    Ref<Node> contentRT;
    Ref<Node> viewportRT;
    // The content's extent along the list, which is its height.
    float contentWidth = 0;
    float pivotOffsetY = 0;
    float viewportOffsetUp = 0;
    float viewportOffsetDowm = 0;

    // The cells in view by their entry's index, and the parked ones.
    std::unordered_map<int, Ref<Node>> cellRTDict;
    std::vector<Ref<Node>> unUseCellRTStack;
    // These are members so that scrolling reuses their memory. The indexes ascend.
    std::vector<IndexedCell> cellRTListForSort;
    std::vector<int> oldIndexes;
    std::vector<int> newIndexes;
    std::vector<int> appearIndexes;
    std::vector<int> disAppearIndexes;
};

// The list as screens use it.
class MyListView2 : public BaseListView2 {
public:
    template <class T>
    void SetItemData(const std::vector<T>& datas) {
        GetAndShowData(datas);
    }
};
