#include "framework/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "framework/core/QuillonFrameworkException.h"

REGISTER_COMPONENT(TableViewCell, Component)
REGISTER_COMPONENT(TableView, Component, cellTemplate, lineCount, paddingUp, paddingDowm, spacingY, widthX)

namespace {

std::vector<int> Without(const std::vector<int>& all, const std::vector<int>& others) {
    std::vector<int> rest;
    std::ranges::set_difference(all, others, std::back_inserter(rest));
    return rest;
}

}  // namespace

void TableViewCell::SetListViewStatus(bool scrolls) {
    GetNode()->FindInParents<TableView>()->SetStatus(scrolls);
}

void TableView::InitData(std::vector<std::any> items) {
    if (lineCount < 1) throw QuillonFrameworkException(GetNode()->Path() + ": lineCount must be at least 1");
    Clear(true);
    baseDatas = std::move(items);
    cellCount = static_cast<int>(baseDatas.size());

    const auto scrollRect = GetNode()->Get<ScrollView>();
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    if (!contentRT) scrollRect->onValueChanged.Add(this, &TableView::OnScrollValueChanged);
    viewportRT = GetNode();
    contentRT = scrollRect->content;
    contentRT->anchorMin.y = contentRT->anchorMax.y = contentRT->pivot.y = 1;

    FixPadding();
    FixSpacingX();
    FixViewportOffset();
    CalcAndSetContentSize();
    OnScrollValueChanged();
}

void TableView::Refresh() {
    for (const auto& [index, cell] : cellRTDict) cell->SetData(baseDatas.at(index));
}

// The pooled cells stay, to serve the next list.
void TableView::Clear(bool destroy) {
    for (const auto& [index, cell] : cellRTDict) {
        cell->GetNode()->SetActive(false);
        if (destroy) cell->GetNode()->Destroy();
    }
    if (!destroy) return;
    cellRTDict.clear();
    oldIndexes.clear();
}

void TableView::CalcAndSetContentSize() {
    const auto rows = static_cast<float>(RowCount());
    contentWidth = paddingUp + RowHeight() * rows + spacingY * (rows - 1) + paddingDowm;
    contentRT->sizeDelta.y = contentWidth;
}

void TableView::OnScrollValueChanged() {
    CalcIndexes();
    DisAppearCells();
    AppearCells();
    if (!appearIndexes.empty()) CalcAndSetCellsSblingIndex();
}

int TableView::RowsWithin(float length, float padding) const {
    if (length <= 0) return 0;
    const float rows = std::floor((length - padding + spacingY) / std::max(RowHeight() + spacingY, 1.0f));
    return std::clamp(static_cast<int>(rows), 0, RowCount());
}

void TableView::CalcIndexes() {
    const float scrolled = contentRT->anchoredPosition.y;
    const int above = RowsWithin(scrolled - viewportOffsetUp, paddingUp);
    const int below = RowsWithin(contentWidth - scrolled - (viewportRT->Size().y + viewportOffsetDowm), paddingDowm);
    const int end = std::min((RowCount() - below) * lineCount, cellCount);

    std::vector<int> newIndexes;
    for (int index = above * lineCount; index < end; ++index) newIndexes.push_back(index);
    appearIndexes = Without(newIndexes, oldIndexes);
    disAppearIndexes = Without(oldIndexes, newIndexes);
    oldIndexes = std::move(newIndexes);
}

void TableView::DisAppearCells() {
    for (const int index : disAppearIndexes) {
        const Ref<TableViewCell> cell = cellRTDict.at(index);
        cellRTDict.erase(index);
        cell->GetNode()->SetActive(false);
        unUseCellRTStack.push_back(cell);
        Console::Guarded([&cell] { cell->ResetStatus(); });
    }
}

// A cell that fails to show its item must not leave the rows after it without cells.
void TableView::AppearCells() {
    for (const int index : appearIndexes) {
        const Ref<TableViewCell> cell = cellRTDict[index] = GetOrCreateCell();
        cell->GetNode()->anchoredPosition = CalcCellPos(index);
        Console::Guarded([&] { cell->SetData(baseDatas.at(index)); });
    }
}

void TableView::CalcAndSetCellsSblingIndex() {
    for (const auto& [index, cell] : cellRTDict) cell->GetNode()->SetAsLastSibling();
}

Ref<TableViewCell> TableView::GetOrCreateCell() {
    Ref<TableViewCell> cell;
    if (unUseCellRTStack.empty()) {
        cell = Template(cellTemplate).Instantiate<TableViewCell>(contentRT);
        cell->GetNode()->anchorMin.y = cell->GetNode()->anchorMax.y = 1;
    } else {
        cell = unUseCellRTStack.back();
        unUseCellRTStack.pop_back();
    }
    cell->GetNode()->SetActive(true);
    return cell;
}

Vec2 TableView::CalcCellPos(int index) const {
    const auto row = static_cast<float>(index / lineCount);
    const auto column = static_cast<float>(index % lineCount);
    const float pivotOffsetY = cellTemplate->pivot.y * RowHeight();
    return {std::trunc(widthX * (column - static_cast<float>(lineCount) * 0.5f + 0.5f)),
            -(pivotOffsetY + paddingUp + RowHeight() * row + spacingY * row)};
}
