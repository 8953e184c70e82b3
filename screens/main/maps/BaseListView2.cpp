/*
 * Connects the recycling grid to cells that carry a BaseListViewItem: the grid's ShowItem and
 * ResetCell are passed on to that component. New entries go through SetData, which drops the old
 * cells before laying out, and Rebuild also rewinds the scroll view first.
 */
#include "screens/main/maps/BaseListView2.h"

#include "engine/scene/Registration.h"
#include "screens/main/maps/BaseListViewItem.h"

REGISTER_COMPONENT(BaseListView2, RecyclingGrid, cellTemplateRT)
REGISTER_COMPONENT(MyListView2, BaseListView2)

void BaseListView2::Rebuild(std::vector<std::any> datas) {
    // Scrolling comes first, so that no cell is made for where the old list stood.
    const Ref<ScrollView> view = GetNode()->Get<ScrollView>();
    view->StopMovement();
    view->content->anchoredPosition.y = 0;
    SetData(std::move(datas));
}

void BaseListView2::SetData(std::vector<std::any> datas) {
    Clear(true);
    LayOut(std::move(datas));
}

void BaseListView2::Clear(bool destroy) {
    // The shown cells are parked first, so that the destroying branch finds them in one stack with
    // those parked earlier.
    for (const auto& [index, cell] : cellRTDict) {
        cell->SetActive(false);
        unUseCellRTStack.push_back(cell);
    }
    if (destroy) {
        for (const Ref<Node>& cell : unUseCellRTStack) cell->Destroy();
        unUseCellRTStack.clear();
    }
    // Needed in both cases, since the cells shown so far are now parked or destroyed.
    ForgetShownCells();
}

std::vector<Ref<Node>> BaseListView2::CurShowItem() const {
    std::vector<Ref<Node>> cells;
    cells.reserve(appearIndexes.size());
    for (const int index : appearIndexes) cells.push_back(cellRTDict.at(index));
    return cells;
}

void BaseListView2::UpdateData() {
    // Goes over the content's children, not cellRTDict, so each child there must carry a
    // BaseListViewItem.
    for (const Ref<Node>& cell : contentRT->Children()) cell->Get<BaseListViewItem>()->UpdateData();
}

void BaseListView2::ShowItem(Node& cell, const std::any& item) {
    cell.Get<BaseListViewItem>()->SetData(item);
}

void BaseListView2::ResetCell(Node& cell) {
    cell.Get<BaseListViewItem>()->ResetStatus();
}

int BaseListView2::RowsAbove(float scrolled) const {
    const float above = scrolled + viewportOffsetUp;
    return above > 0 ? RowsIn(above + paddingUp - spacingY) : 0;
}
