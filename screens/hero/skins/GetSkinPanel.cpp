/*
 * Shows one skin on a skeleton with its bonus in words, and puts it on when the button is clicked.
 * Init stores the hero and the skin index from the parameter, and the display and the click both
 * work from that pair.
 */
#include "screens/hero/skins/GetSkinPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/skins/Skins.h"

REGISTER_COMPONENT(GetSkinPanel, UIPanelComponent, setRoleSkeleton, getBtn, effectText)

void GetSkinPanel::OnCreate() {
    getBtn->onClick.Add(this, &GetSkinPanel::ClickGetBtn);
}

void GetSkinPanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    // Throws if the panel is opened with a parameter of another type.
    levelSkin = std::any_cast<RoleConfigCtrl::LevelSkin>(param);
    UpdateCurSkin();
    // Posted as soon as the skin is shown, whether or not the player then wears it. Skins::Wear
    // posts it again.
    ModelAccess::Post(GetNewRoleSkinEvent{levelSkin.roleType});
}

void GetSkinPanel::UpdateCurSkin() {
    const RoleUseData& hero = *GameModel::Instance().roleSaveDataDic().at(levelSkin.roleType);
    const RoleSkin& skin = hero.roleSkins.at(levelSkin.skinIndex);
    setRoleSkeleton->SetShowRoleSkeletonAndSkin(levelSkin.roleType, skin.skinName);
    effectText->text = Skins::EffectText(skin);
}

void GetSkinPanel::ClickGetBtn() {
    Skins::Wear(levelSkin.roleType, levelSkin.skinIndex);
    Close();
}
