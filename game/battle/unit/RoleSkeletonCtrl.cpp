/*
 * Puts one figure at a time under the node and plays its clips. SetData chooses the template, the
 * facing and the place; Spawn replaces the former figure and fetches its components, and Dress
 * gives it a skin. The clip methods all go through Play, which needs a spawned figure.
 */
#include "game/battle/unit/RoleSkeletonCtrl.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/unit/BaseRoleSkeleton.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(RoleSkeletonCtrl, BaseComponent, heroSkeletons, monsterSkeletons, baseTimeScale, normalPos, bossPos,
                   monsterScales)

namespace {

constexpr float kFacingLeft = 180;
constexpr Color kBeatenTint = Color::Rgb(0x919191);

}  // namespace

void RoleSkeletonCtrl::SetData(const RoleData& roleData) {
    Vec2 place = normalPos;
    if (roleData.IsHero()) {
        GetNode()->yaw = 0;
        Spawn(heroSkeletons.at(ToIndex(roleData.roleType())));
        UpdateSkin(roleData);
    } else {
        GetNode()->yaw = kFacingLeft;
        // Scales the holder and not the figure, so whatever else hangs under the holder is scaled
        // too.
        GetNode()->SetScale(monsterScales.at(ToIndex(roleData.monsterType())));
        SetShowSkeleton_Monster(roleData.monsterConfig.value());
        if (roleData.monsterType() == MonsterType::bigBoss) place = bossPos;
    }
    // Comes after the spawning, since each Spawn makes a new node that knows nothing of the former
    // place.
    roleSkeleton->GetNode()->SetLocalPosition(place);
}

void RoleSkeletonCtrl::UpdateSkin(const RoleData& roleData) {
    const RoleUseData& saved = *roleData.roleSaveData;
    Dress(saved.roleSkins.at(static_cast<std::size_t>(saved.curSkinIndex)).skinName);
}

void RoleSkeletonCtrl::SetShowSkeleton_Monster(const MonsterConfig& monsterConfig) {
    Spawn(FindMonsterSkeleton(monsterConfig.skeletonName));
    Dress(monsterConfig.spinSkinName);
}

void RoleSkeletonCtrl::Spawn(const Template& figure) {
    ClearSkeleton();
    const Ref<Node> node = figure.Instantiate(GetNode());
    // Whatever else the holder carries, such as the looks of buffs, is drawn over the figure.
    node->SetAsFirstSibling();
    roleSkeleton = node->Get<Skeleton>();
    baseRoleSkeleton = node->Get<BaseRoleSkeleton>();
}

void RoleSkeletonCtrl::Dress(const std::string& skinName) {
    // The name has to be in place before Initialize, which sets the figure up again with it.
    roleSkeleton->initialSkin = skinName;
    roleSkeleton->Initialize();
}

void RoleSkeletonCtrl::ClearSkeleton() {
    if (!roleSkeleton) return;
    Node* const node = roleSkeleton->GetNode();
    // Detached first, so that the holder no longer counts the old figure among its children when
    // the next one is added.
    node->SetParent(nullptr);
    node->Destroy();
    roleSkeleton = nullptr;
    baseRoleSkeleton = nullptr;
}

void RoleSkeletonCtrl::SetMonsterDie() {
    if (!roleSkeleton) return;
    roleSkeleton->color = kBeatenTint;
    roleSkeleton->ClearAnimation();
}

const Template& RoleSkeletonCtrl::FindMonsterSkeleton(std::string_view monsterName) const {
    const auto found = std::ranges::find(monsterSkeletons, monsterName, &Template::Name);
    // An unknown name falls back to the first template; an empty list makes `at` throw.
    return found != monsterSkeletons.end() ? *found : monsterSkeletons.at(0);
}

void RoleSkeletonCtrl::SetLoopSkeleton(SkeletonStatu statu) {
    Play(statu, true);
}

float RoleSkeletonCtrl::SetOnceSkeleton(SkeletonStatu statu) {
    return Play(statu, false);
}

float RoleSkeletonCtrl::SetAtkOrSkillSkeleton(SkeletonStatu statu) {
    const float seconds = Play(statu, false);
    // A clip of 1.8 seconds is played at speed 1.8 and so lasts 1 second, while one of 0.6 keeps
    // its speed and 0.6 is returned.
    if (seconds <= baseTimeScale) return seconds;
    roleSkeleton->timeScale = seconds;
    return 1;
}

float RoleSkeletonCtrl::Play(SkeletonStatu statu, bool loop) {
    // Undoes the speed that an earlier hurried clip left behind.
    roleSkeleton->timeScale = 1;
    const auto entry = roleSkeleton->SetAnimation(baseRoleSkeleton->GetStatuSkeletonName(statu), loop);
    return entry ? entry->duration : 0;
}
