#include "framework/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Registration.h"
#include "framework/core/QuillonFrameworkException.h"

REGISTER_COMPONENT(TableViewCell, Component)
REGISTER_COMPONENT(TableView, Component, cellTemplate, lineCount, paddingUp, paddingDowm, spacingY, widthX)

void TableViewCell::SetListViewStatus(bool scrolls) {
    GetNode()->FindInParents<TableView>()->SetStatus(scrolls);
}

void TableView::InitData(std::vector<std::any> items) {
    if (lineCount < 1) throw QuillonFrameworkException(GetNode()->Path() + ": lineCount must be at least 1");
    Clear();
    baseDatas = std::move(items);

    const auto scrollRect = GetNode()->Get<ScrollView>();
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    if (!contentRT) scrollRect->onValueChanged.Add(this, &TableView::OnScrollValueChanged);
    contentRT = scrollRect->content;
    contentRT->anchorMin.y = contentRT->anchorMax.y = contentRT->pivot.y = 1;

    CalcAndSetContentSize();
    OnScrollValueChanged();
}

void TableView::Refresh() {
    for (const auto& [index, cell] : cellRTDict) cell->SetData(baseDatas.at(index));
}

// The pooled cells stay, to serve the next list.
void TableView::Clear() {
    for (const auto& [index, cell] : cellRTDict) cell->GetNode()->Destroy();
    cellRTDict.clear();
}

void TableView::CalcAndSetContentSize() {
    const auto rows = static_cast<float>(RowCount());
    contentRT->sizeDelta.y = paddingUp + RowHeight() * rows + spacingY * (rows - 1) + paddingDowm;
}

void TableView::OnScrollValueChanged() {
    const IndexRange shown = CalcIndexes();
    DisAppearCells(shown);
    if (AppearCells(shown)) CalcAndSetCellsSblingIndex();
}

// The viewport counts as one row spacing larger at either end.
TableView::IndexRange TableView::CalcIndexes() const {
    const auto rowsWithin = [this](float hidden, float padding) {
        if (hidden <= 0) return 0;
        const float rows = std::floor((hidden - padding + spacingY) / std::max(RowHeight() + spacingY, 1.0f));
        return std::clamp(static_cast<int>(rows), 0, RowCount());
    };
    const float scrolled = contentRT->anchoredPosition.y;
    const int above = rowsWithin(scrolled - spacingY, paddingUp);
    const int below = rowsWithin(contentRT->sizeDelta.y - scrolled - (GetNode()->Size().y + spacingY), paddingDowm);
    return {above * lineCount, std::min((RowCount() - below) * lineCount, static_cast<int>(baseDatas.size()))};
}

void TableView::DisAppearCells(IndexRange shown) {
    for (const auto& [index, cell] : std::map(cellRTDict)) {
        if (index >= shown.first && index < shown.end) continue;
        cellRTDict.erase(index);
        cell->GetNode()->SetActive(false);
        cell->ResetStatus();
        unUseCellRTStack.push_back(cell);
    }
}

bool TableView::AppearCells(IndexRange shown) {
    bool any = false;
    for (int index = shown.first; index < shown.end; ++index) {
        if (cellRTDict.contains(index)) continue;
        const Ref<TableViewCell> cell = GetOrCreateCell();
        cellRTDict[index] = cell;
        cell->GetNode()->anchoredPosition = CalcCellPos(index);
        cell->SetData(baseDatas.at(index));
        any = true;
    }
    return any;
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
