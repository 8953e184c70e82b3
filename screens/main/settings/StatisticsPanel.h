#pragma once

#include "framework/ui/UIPanelComponent.h"

class Button;

// Shows each hero's share of the damage and of the healing in the current fight, and follows the fight while it is
// open.
class StatisticsPanel : public UIPanelComponent {
public:
    void UpdateShowDamage();
    void ClickCloseBtn() { Close(); }

    Ref<Button> closeBtn;
    // A row for each hero, in RoleType order. A row's children are its portrait, a decoration, the hero's name, the
    // damage bar and the healing bar.
    Ref<Node> itemParent;

private:
    void OnCreate() override;
};
