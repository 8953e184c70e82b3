#pragma once

#include "framework/ui/UIPanelComponent.h"
#include "game/data/roles/RoleConfigCtrl.h"

class Button;
class Label;
class SetRoleSkeleton;

// Presents the skin that a won map has unlocked, and offers to put it on. The parameter is a RoleConfigCtrl::LevelSkin.
class GetSkinPanel : public UIPanelComponent {
public:
    void Init(const std::any& param) override;
    void UpdateCurSkin();
    void ClickGetBtn();

    Ref<SetRoleSkeleton> setRoleSkeleton;
    Ref<Button> getBtn;
    Ref<Label> effectText;
    RoleConfigCtrl::LevelSkin levelSkin;

protected:
    void OnCreate() override;
};
