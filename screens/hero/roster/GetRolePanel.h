#pragma once

#include "framework/ui/UIPanelComponent.h"
#include "game/data/GameEnums.h"

class Button;
class Label;
class SetRoleSkeleton;

// Presents a newly unlocked hero, who shows off a skill. The parameter is his RoleType.
class GetRolePanel : public UIPanelComponent {
public:
    static constexpr const char* kPath = "Prefabs/Panel/GetRolePanel";

    void Init(const std::any& param) override;
    void UpdateCurSkin();
    void ClickGetBtn() { Close(); }

    Ref<SetRoleSkeleton> setRoleSkeleton;
    Ref<Label> nameText;
    Ref<Button> getBtn;
    RoleType roleType{};

protected:
    void OnCreate() override;
};
