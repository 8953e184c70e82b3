#pragma once

#include <any>
#include <vector>

#include "framework/ui/RecyclingGrid.h"

// A long list of BaseListViewItems.
class BaseListView2 : public RecyclingGrid {
public:
    // Rebuilds the list from copies of the entries, and scrolls to its top.
    template <class T>
    void GetAndShowData(const std::vector<T>& datas) {
        Rebuild(std::vector<std::any>(datas.begin(), datas.end()));
    }
    // Shows the entries where the list is scrolled to.
    void SetData(std::vector<std::any> datas);
    // Destroys every cell, or only hides and parks those in view.
    void Clear(bool destroy);
    // The cells that came into view when the list last moved or was filled, in the order of their entries.
    std::vector<Ref<Node>> CurShowItem() const;
    void UpdateData();

    // It carries a BaseListViewItem.
    Ref<Node> cellTemplateRT;

private:
    void Rebuild(std::vector<std::any> datas);

    const Ref<Node>& CellTemplate() const override { return cellTemplateRT; }
    void ShowItem(Node& cell, const std::any& item) override;
    void ResetCell(Node& cell) override;
    int RowsAbove(float scrolled) const override;
};

// The list as screens use it.
class MyListView2 : public BaseListView2 {
public:
    template <class T>
    void SetItemData(const std::vector<T>& datas) {
        GetAndShowData(datas);
    }
};
