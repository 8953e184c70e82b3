#pragma once

#include <any>
#include <vector>

#include "framework/ui/RecyclingGrid.h"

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

// A long list of TableViewCells.
class TableView : public RecyclingGrid {
public:
    // It carries a TableViewCell, and has its pivot at half height.
    Ref<Node> cellTemplate;

    // Rebuilds the list from copies of the items. Throws for a lineCount below 1.
    template <class T>
    void SetData(const std::vector<T>& items) {
        InitData(std::vector<std::any>(items.begin(), items.end()));
    }
    // Gives every cell on show its item again.
    void Refresh();

private:
    void InitData(std::vector<std::any> items);
    // Without `destroy` it only hides the cells, until their rows have left the view and come back.
    void Clear(bool destroy);

    const Ref<Node>& CellTemplate() const override { return cellTemplate; }
    void ShowItem(Node& cell, const std::any& item) override { cell.Get<TableViewCell>()->SetData(item); }
    void ResetCell(Node& cell) override { cell.Get<TableViewCell>()->ResetStatus(); }
    int RowsAbove(float scrolled) const override;
};
