/*
 * Works out which items of a long list are in sight and moves cells among them. Each scroll event
 * runs one pass: CalcIndexes compares the new index range with the last one, DisAppearCells parks
 * cells, and AppearCells places and fills others. LayOut must run first, since it sets up the
 * geometry that the passes read.
 */
#include "framework/ui/RecyclingGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "framework/core/QuillonFrameworkException.h"

REGISTER_COMPONENT(RecyclingGrid, Component, lineCount, paddingUp, paddingDowm, spacingY, widthX)

void RecyclingGrid::LayOut(std::vector<std::any> items) {
    if (lineCount < 1) throw QuillonFrameworkException(GetNode()->Path() + ": lineCount must be at least 1");
    baseDatas = std::move(items);
    cellCount = static_cast<int>(baseDatas.size());

    // One subscription serves later LayOut calls too; a second would run each pass twice.
    if (!scrollRect) {
        scrollRect = GetNode()->Get<ScrollView>();
        scrollRect->onValueChanged.Add(this, &RecyclingGrid::OnScrollValueChanged);
    }
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    viewportRT = GetNode();
    contentRT = scrollRect->content;
    contentRT->anchorMin.y = contentRT->anchorMax.y = contentRT->pivot.y = 1;
    pivotOffsetY = CellTemplate()->pivot.y * RowHeight();

    FixPadding();
    FixSpacingX();
    FixViewportOffset();
    CalcAndSetContentSize();
    OnScrollValueChanged();
}

// Without this, an index in sight both before and after LayOut would be in neither difference, and
// its cell would keep showing the old item.
void RecyclingGrid::ForgetShownCells() {
    cellRTDict.clear();
    oldIndexes.clear();
    appearIndexes.clear();
}

int RecyclingGrid::RowsIn(float height) const {
    // The minimum of 1 keeps the divisor above zero when row and gap have no height.
    const float rows = std::floor(height / std::max(RowHeight() + spacingY, 1.0f));
    return std::clamp(static_cast<int>(rows), 0, RowCount());
}

void RecyclingGrid::OnScrollValueChanged() {
    CalcIndexes();
    // Parking comes first, so that cells leaving sight can serve the rows that appear in this same
    // pass.
    DisAppearCells();
    AppearCells();
    if (!appearIndexes.empty()) CalcAndSetCellsSblingIndex();
}

void RecyclingGrid::CalcAndSetContentSize() {
    const auto rows = static_cast<float>(RowCount());
    contentWidth = paddingUp + RowHeight() * rows + spacingY * (rows - 1) + paddingDowm;
    contentRT->sizeDelta.y = contentWidth;
}

void RecyclingGrid::CalcIndexes() {
    const float scrolled = contentRT->anchoredPosition.y;
    // With 10 rows of 90, spacing and paddings of 10, and a viewport of 300 at scroll 0, the
    // content is 1010 high and `below` is 700. RowsIn(700) gives 7, so with one column `end` is 3
    // and rows 0 to 2 get cells.
    const float below = contentWidth - scrolled - (viewportRT->Size().y + viewportOffsetDowm);
    const int rowsBelow = below > 0 ? RowsIn(below - paddingDowm + spacingY) : 0;
    const int end = std::min((RowCount() - rowsBelow) * lineCount, cellCount);
    for (int index = RowsAbove(scrolled) * lineCount; index < end; ++index) newIndexes.push_back(index);

    appearIndexes.clear();
    disAppearIndexes.clear();
    std::ranges::set_difference(newIndexes, oldIndexes, std::back_inserter(appearIndexes));
    std::ranges::set_difference(oldIndexes, newIndexes, std::back_inserter(disAppearIndexes));
    oldIndexes.swap(newIndexes);
    newIndexes.clear();
}

void RecyclingGrid::DisAppearCells() {
    for (const int index : disAppearIndexes) {
        const Ref<Node> cell = cellRTDict.at(index);
        cellRTDict.erase(index);
        cell->SetActive(false);
        unUseCellRTStack.push_back(cell);
        Console::Guarded([&] { ResetCell(*cell); });
    }
}

// A cell that fails to show its item must not leave the rows after it without cells.
void RecyclingGrid::AppearCells() {
    for (const int index : appearIndexes) {
        const Ref<Node> cell = cellRTDict[index] = GetOrCreateCell();
        cell->anchoredPosition = CalcCellPos(index);
        Console::Guarded([&] { ShowItem(*cell, baseDatas.at(index)); });
    }
}

void RecyclingGrid::CalcAndSetCellsSblingIndex() {
    // The map has no order of its own. Moving the cells to the end by ascending index leaves them
    // as siblings in item order.
    cellRTListForSort.assign(cellRTDict.begin(), cellRTDict.end());
    std::ranges::sort(cellRTListForSort, {}, &IndexedCell::first);
    for (const auto& [index, cell] : cellRTListForSort) cell->SetAsLastSibling();
}

Ref<Node> RecyclingGrid::GetOrCreateCell() {
    if (unUseCellRTStack.empty()) unUseCellRTStack.push_back(Template(CellTemplate()).Instantiate(contentRT));
    Ref<Node> cell = unUseCellRTStack.back();
    unUseCellRTStack.pop_back();
    cell->anchorMin.y = cell->anchorMax.y = 1;
    cell->SetActive(true);
    return cell;
}

Vec2 RecyclingGrid::CalcCellPos(int index) const {
    const int rowIndex = index / lineCount;
    const auto row = static_cast<float>(rowIndex);
    // Columns are centred about 0: with widthX 100, three lie at -100, 0 and 100, and two at -50
    // and 50.
    const float fromMiddle = static_cast<float>(index % lineCount) - static_cast<float>(lineCount) * 0.5f + 0.5f;
    return {std::trunc(widthX * fromMiddle), -(pivotOffsetY + paddingUp + RowHeight() * row + spacingY * row)};
}
