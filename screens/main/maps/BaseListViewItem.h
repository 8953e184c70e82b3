#pragma once

#include <any>

#include "framework/core/BaseComponent.h"

// The base of a BaseListView2's cells. A cell is used for one entry after another.
class BaseListViewItem : public BaseComponent {
public:
    // It went out of view.
    virtual void ResetStatus() {}
    // It came into view for this entry.
    virtual void SetData(const std::any& /*data*/) {}
    // Shows its entry afresh.
    virtual void UpdateData() {}

    // Turns the scrolling of its list on or off.
    void SetListViewStatus(bool canMove);
};
