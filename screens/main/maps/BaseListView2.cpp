#include "screens/main/maps/BaseListView2.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "screens/main/maps/BaseListViewItem.h"

REGISTER_COMPONENT(BaseListView2, Component, cellTemplateRT, lineCount, paddingUp, paddingDowm, spacingY, widthX)
REGISTER_COMPONENT(MyListView2, BaseListView2)

void BaseListView2::OnStart() {
    scrollRect->onValueChanged.Add(this, &BaseListView2::Recalculate);
}

void BaseListView2::Rebuild(std::vector<std::any> datas) {
    // Scrolling comes first, so that no cell is made for where the old list stood.
    const Ref<ScrollView> view = GetNode()->Get<ScrollView>();
    view->StopMovement();
    view->content->anchoredPosition.y = 0;
    SetData(std::move(datas));
}

void BaseListView2::SetData(std::vector<std::any> datas) {
    Clear(true);
    baseDatas = std::move(datas);
    cellCount = static_cast<int>(baseDatas.size());

    viewportRT = GetNode();
    scrollRect = viewportRT->Get<ScrollView>();
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    contentRT = scrollRect->content;
    contentRT->anchorMin.y = contentRT->anchorMax.y = contentRT->pivot.y = 1;
    pivotOffsetY = cellTemplateRT->pivot.y * CellHeight();
    FixViewportOffset();

    CalcAndSetContentSize();
    Recalculate();
}

void BaseListView2::Clear(bool destroy) {
    for (const auto& [index, cell] : cellRTDict) {
        cell->SetActive(false);
        unUseCellRTStack.push_back(cell);
    }
    if (destroy) {
        for (const Ref<Node>& cell : unUseCellRTStack) cell->Destroy();
        unUseCellRTStack.clear();
    }
    cellRTDict.clear();
    for (auto* indexes : {&oldIndexes, &newIndexes, &appearIndexes, &disAppearIndexes}) indexes->clear();
}

std::vector<Ref<Node>> BaseListView2::CurShowItem() const {
    std::vector<Ref<Node>> cells;
    for (const int index : appearIndexes) cells.push_back(cellRTDict.at(index));
    return cells;
}

void BaseListView2::UpdateData() {
    for (const Ref<Node>& cell : contentRT->Children()) cell->Get<BaseListViewItem>()->UpdateData();
}

void BaseListView2::SetStatus(bool canMove) {
    scrollRect->vertical = canMove;
}

void BaseListView2::CalcAndSetContentSize() {
    const auto lines = static_cast<float>(Lines());
    contentWidth = paddingUp + CellHeight() * lines + spacingY * (lines - 1) + paddingDowm;
    contentRT->sizeDelta.y = contentWidth;
}

void BaseListView2::Recalculate() {
    CalcIndexes();
    DisAppearCells();
    AppearCells();
    CalcAndSetCellsSblingIndex();
}

int BaseListView2::LinesIn(float height) const {
    return std::clamp(static_cast<int>(std::floor(height / (CellHeight() + spacingY))), 0, Lines());
}

void BaseListView2::CalcIndexes() {
    const float scrolled = contentRT->anchoredPosition.y;
    const float above = scrolled + viewportOffsetUp;
    const float below = contentWidth - scrolled - (viewportRT->Size().y + viewportOffsetDowm);
    const int firstLine = above > 0 ? LinesIn(above + paddingUp - spacingY) : 0;
    const int endLine = Lines() - (below > 0 ? LinesIn(below - paddingDowm + spacingY) : 0);
    for (int index = firstLine * lineCount; index < std::min(endLine * lineCount, cellCount); ++index) {
        newIndexes.push_back(index);
    }

    appearIndexes.clear();
    disAppearIndexes.clear();
    std::ranges::set_difference(newIndexes, oldIndexes, std::back_inserter(appearIndexes));
    std::ranges::set_difference(oldIndexes, newIndexes, std::back_inserter(disAppearIndexes));
    oldIndexes.swap(newIndexes);
    newIndexes.clear();
}

void BaseListView2::DisAppearCells() {
    for (const int index : disAppearIndexes) {
        const Ref<Node> cell = cellRTDict.extract(index).mapped();
        cell->SetActive(false);
        cell->Get<BaseListViewItem>()->ResetStatus();
        unUseCellRTStack.push_back(cell);
    }
}

void BaseListView2::AppearCells() {
    for (const int index : appearIndexes) {
        const Ref<Node> cell = cellRTDict[index] = GetOrCreateCell();
        cell->anchoredPosition = CalcCellPos(index);
        cell->Get<BaseListViewItem>()->SetData(baseDatas.at(index));
    }
}

void BaseListView2::CalcAndSetCellsSblingIndex() {
    if (appearIndexes.empty()) return;
    cellRTListForSort.assign(cellRTDict.begin(), cellRTDict.end());
    std::ranges::sort(cellRTListForSort, {}, &IndexedCell::first);
    for (const auto& [index, cell] : cellRTListForSort) cell->SetAsLastSibling();
}

Ref<Node> BaseListView2::GetOrCreateCell() {
    if (unUseCellRTStack.empty()) unUseCellRTStack.push_back(Template(cellTemplateRT).Instantiate(contentRT));
    const Ref<Node> cell = unUseCellRTStack.back();
    unUseCellRTStack.pop_back();
    cell->anchorMin.y = cell->anchorMax.y = 1;
    cell->SetActive(true);
    return cell;
}

Vec2 BaseListView2::CalcCellPos(int index) const {
    const auto line = static_cast<float>(index / lineCount);
    const float fromMiddle = static_cast<float>(index % lineCount) - static_cast<float>(lineCount) * 0.5f + 0.5f;
    return {std::trunc(widthX * fromMiddle), -(pivotOffsetY + paddingUp + CellHeight() * line + spacingY * line)};
}
