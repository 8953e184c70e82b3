#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIPanelComponent.h"

// The cheat panel: each button grants a great deal of one resource, in the way of any other reward.
class TestPanel : public UIPanelComponent {
public:
    Ref<Button> coinBtn;
    Ref<Button> intensifyBtn;
    Ref<Button> diamondBtn;
    Ref<Button> skillDebrisDataBtn;
    Ref<Button> euqipBtn;

protected:
    void OnStart() override;
};
