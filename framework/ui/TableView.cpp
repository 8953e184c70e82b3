/*
 * Swaps, refreshes and hides the cells of a recycling grid. New data destroys the shown cells
 * before the new items are laid out, while Refresh keeps them and looks up each item by the cell's
 * index.
 */
#include "framework/ui/TableView.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TableViewCell, Component)
REGISTER_COMPONENT(TableView, RecyclingGrid, cellTemplate)

void TableViewCell::SetListViewStatus(bool scrolls) {
    GetNode()->FindInParents<TableView>()->SetStatus(scrolls);
}

void TableView::InitData(std::vector<std::any> items) {
    Clear(true);
    LayOut(std::move(items));
}

void TableView::Refresh() {
    for (const auto& [index, cell] : cellRTDict) ShowItem(*cell, baseDatas.at(index));
}

// The parked cells stay, to serve the next list.
void TableView::Clear(bool destroy) {
    for (const auto& [index, cell] : cellRTDict) {
        cell->SetActive(false);
        if (destroy) cell->Destroy();
    }
    if (destroy) ForgetShownCells();
}

int TableView::RowsAbove(float scrolled) const {
    const float above = scrolled - viewportOffsetUp;
    // The last row has no gap below it, so one is added before counting: two rows of 100 with a
    // gap of 10 end at 210, and 220 is twice 110.
    return above > 0 ? RowsIn(above - paddingUp + spacingY) : 0;
}
