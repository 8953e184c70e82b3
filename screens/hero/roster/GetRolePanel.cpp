/*
 * Fills the panel for one hero and plays his greeting. Init takes the hero from the parameter,
 * writes his name and dresses the skeleton in his first skin, which then plays the skill clip once
 * and goes over to the idle loop.
 */
#include "screens/hero/roster/GetRolePanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/TextFormat.h"
#include "game/battle/unit/BaseRoleSkeleton.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(GetRolePanel, UIPanelComponent, setRoleSkeleton, nameText, getBtn)

void GetRolePanel::OnCreate() {
    getBtn->onClick.Add(this, &GetRolePanel::ClickGetBtn);
}

void GetRolePanel::Init(const std::any& param) {
    UIPanelComponent::Init(param);
    // The parameter must hold exactly a RoleType, as any_cast throws on another type or on an
    // empty value.
    roleType = std::any_cast<RoleType>(param);
    nameText->text = Format("{0} the {1}", GameModel::Instance().GetRoleData(roleType)->name(), roleType);
    UpdateCurSkin();
}

void GetRolePanel::UpdateCurSkin() {
    const RoleSkin& baseSkin = GameModel::Instance().roleSaveDataDic().at(roleType)->roleSkins.at(0);
    setRoleSkeleton->SetShowRoleSkeletonAndSkin(roleType, baseSkin.skinName);

    const Ref<Skeleton> skeleton = setRoleSkeleton->GetSkeleton(roleType);
    const Ref<BaseRoleSkeleton> clips = skeleton->GetNode()->Get<BaseRoleSkeleton>();
    const auto flourish = skeleton->SetAnimation(clips->GetStatuSkeletonName(SkeletonStatu::skill), false);
    if (!flourish) return;
    // Both references are captured by value, because the locals are gone when the clip ends.
    flourish->onComplete.Add(
        this, [skeleton, clips] { skeleton->SetAnimation(clips->GetStatuSkeletonName(SkeletonStatu::idle), true); });
}
