/*
 * Switches on one hero's child node, turns the others off, and sets that child's skeleton up in a
 * skin. The saved record gives the skin's index, and the index its name; a SkinEvent comes back by
 * the same path. The children must stand in the order of the RoleType values, because the type
 * serves as the child index.
 */
#include "game/battle/unit/SetRoleSkeleton.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Skeleton.h"
#include "game/data/saves/RoleUseData.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(SetRoleSkeleton, BaseComponent, needChange)

void SetRoleSkeleton::OnCreate() {
    AddEvent<SkinEvent>(this, &SetRoleSkeleton::UpdateSkin);
}

void SetRoleSkeleton::SetShowRoleSkeletonAndSkin(RoleType type) {
    const RoleUseData& saved = *GameModel::Instance().roleSaveDataDic().at(type);
    // With the same hero and skin, Initialize is not called again; only the visibility is set.
    if (type == roleType && saved.curSkinIndex == skinIndex) return ShowOnly(type);
    roleType = type;
    skinIndex = saved.curSkinIndex;
    SetShowRoleSkeletonAndSkin(type, saved.roleSkins.at(static_cast<std::size_t>(skinIndex)).skinName);
}

void SetRoleSkeleton::SetShowRoleSkeletonAndSkin(RoleType type, const std::string& skinName) {
    ShowOnly(type);
    const Ref<Skeleton> skeleton = GetSkeleton(type);
    skeleton->initialSkin = skinName;
    skeleton->Initialize();
}

Ref<Skeleton> SetRoleSkeleton::GetSkeleton(RoleType type) const {
    return GetNode()->Child(static_cast<int>(type))->Get<Skeleton>();
}

void SetRoleSkeleton::UpdateSkin(const SkinEvent& event) {
    // The new skin is read from the save, not from the event, so the save must be changed first.
    if (needChange && event.roleType == roleType && event.skinIndex != skinIndex) SetShowRoleSkeletonAndSkin(roleType);
}

void SetRoleSkeleton::ShowOnly(RoleType type) {
    for (const RoleType hero : kRoleTypes) GetNode()->Child(static_cast<int>(hero))->SetActive(hero == type);
}
