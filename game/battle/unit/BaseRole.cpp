/*
 * Binds a unit to its data and drives it frame by frame. Bind hands the data to the figure, the
 * bars and the skill clock; OnFrame then passes time to buffs, cooldowns and delayed damage before
 * it fills the attack timer. A full timer leads through IsTimeToAtk to a skill or an attack, and
 * EndAction brings characterStatu back to normal. The data must be set before the fight starts,
 * because OnFrame and the actions read roleData unchecked.
 */
#include "game/battle/unit/BaseRole.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleDamageInterval.h"
#include "game/battle/unit/RoleEffect.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/battle/unit/RoleSkillTime.h"
#include "game/battle/unit/RoleUseSkillCtrl.h"
#include "game/battle/view/UpdateRoleUI.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(BaseRole, BaseComponent, updateRoleUIs, gauges, normalAtkImageValue, skillTime, buffCtrl,
                   roleDamageInterval, roleSkeletonCtrl, roleDi, heroSizedLooks, monsterLookScale, dieSkeletonTemplate,
                   roleSkeletonGroup, buffIconGroup, roleEffect, hpRegen, testActiveList)

namespace {

// The index into updateRoleUIs. A monster type outside the switch falls back to the first bar.
std::size_t BarIndex(const RoleData& data) {
    if (data.IsHero()) return 0;
    switch (data.monsterType()) {
        case MonsterType::normal: return 1;
        case MonsterType::smallBoss: return 2;
        case MonsterType::bigBoss: return 3;
    }
    return 0;
}

}  // namespace

void BaseRole::OnCreate() {
    roleUseSkill = GetNode()->Get<RoleUseSkillCtrl>();
}

void BaseRole::SetRoleData(RoleDataPtr hero) {
    roleData = std::move(hero);
    roleData->GetAllUseEquipEffects(true);
    Bind();
}

void BaseRole::SetMonsterData(RoleDataPtr monster) {
    roleData = std::move(monster);
    roleDi->SetActive(!IsBigBoss());
    for (const Ref<Node>& look : heroSizedLooks) look->SetScale(monsterLookScale);
    Bind();
}

// The figure gets its data first, because roleUseSkill takes the skeleton and its clip names from
// it. Setting the timer to its own value keeps the progress and redraws the gauge for this unit's
// interval.
void BaseRole::Bind() {
    roleSkeletonCtrl->SetData(*roleData);
    UpdateHp();
    gauges->SetLocalPosition(updateRoleUIs.at(BarIndex(*roleData))->GetNode()->LocalPosition());
    SetAttackTimer(noramlAtkTimer);
    roleUseSkill->SetData(roleSkeletonCtrl->GetRoleSkeleton(), roleSkeletonCtrl->GetRoleSkeletonNames());
    skillTime->SetSkill(roleData->characterType(), roleData->roleType(), roleData->baseSkills,
                        IsHero() ? RoleSkillTime::SavedCastOrder(roleData->roleType()) : nullptr);
}

void BaseRole::UpdateSkin() {
    roleSkeletonCtrl->UpdateSkin(*roleData);
    UpdateEquip();
}

void BaseRole::UpdateEquip() {
    roleData->UpdateEquip();
    UpdateHp();
}

void BaseRole::UpdateHp(const RoleData& data) {
    const std::size_t shown = BarIndex(data);
    for (std::size_t i = 0; i < updateRoleUIs.size(); ++i) updateRoleUIs[i]->GetNode()->SetActive(i == shown);
    updateRoleUIs.at(shown)->UpdateHp(data);
}

void BaseRole::SetLoopSkeleton(SkeletonStatu statu) {
    roleSkeletonCtrl->SetLoopSkeleton(statu);
}

float BaseRole::SetOnceSkeleton(SkeletonStatu statu) {
    return roleSkeletonCtrl->SetOnceSkeleton(statu);
}

void BaseRole::SetStartFight() {
    isActivate = true;
    if (IsHero()) StartHPRegenTimer();
}

void BaseRole::ResetTime() {
    isActivate = false;
    // A revival whose landing is cut short still counts, or the hero would stand through the next fight as a corpse.
    if (!IsDead() || waitSkeletonTimer1) characterStatu = CharacterStatu::normal;
    // This has to follow the test above, which asks whether the landing is still running.
    waitSkeletonTimer1.Kill();
    hpRegenTimer.Kill();
    SetAttackTimer(roleData->attackInterval);
    skillTime->ResetAllItem();
    roleDamageInterval->ClearAll();
    buffCtrl->ClearAll();
    SetLoopSkeleton(SkeletonStatu::idle);
}

void BaseRole::OnFrame() {
    if (!isActivate || IsDead()) return;
    if (IsHero() && std::ranges::count(testActiveList, roleData->roleType()) == 0) return;

    const float seconds = Clock::Delta();
    buffCtrl->AddTime(seconds);
    skillTime->AddItemTime(seconds);
    roleDamageInterval->AddTime(seconds);
    // The death check is repeated because the delayed damage above may just have killed the unit.
    // Buffs and cooldowns run on during a skill, but the attack timer stands still.
    if (characterStatu == CharacterStatu::toSkill || IsDead() || !roleData->CanAddAtkTime()) return;

    // With an interval of 2 and a speed of 1.5, a frame of 0.1 seconds adds 0.15, so the 14th
    // frame reaches 2.1 and acts. If neither action is allowed then, the timer stays full and the
    // next frame tries again.
    SetAttackTimer(noramlAtkTimer + seconds * roleData->curAttackSpeed());
    if (noramlAtkTimer >= roleData->attackInterval) IsTimeToAtk();
}

void BaseRole::SetAttackTimer(float value) {
    noramlAtkTimer = value;
    const float interval = roleData->attackInterval;
    normalAtkImageValue->fillAmount = value < interval ? value / interval : 1;
}

// A ready skill that the unit may not use now does not block it: the normal attack gets its turn
// instead.
void BaseRole::IsTimeToAtk() {
    const int skillId = skillTime->GetReadySkill();
    if (skillId != RoleSkillTime::kNoSkill && roleData->CanUseSkill()) {
        StartSkill(skillId);
    } else if (roleData->CanUseNormalAtk()) {
        StartNormalAttack();
    }
}

// The target row is chosen once, so that the animation and the effect agree on it. The cooldown
// restarts at the cast, and the attack timer only when the model calls restartTimer.
void BaseRole::StartSkill(int skillId) {
    characterStatu = CharacterStatu::toSkill;
    const SkillTargetType row =
        IsHero() ? SkillTargetType::none : GameModel::Instance().GetMonsterSkillTarget(this, skillId);
    const auto cast = [this, skillId, row] {
        skillTime->ResetTargetSkill(skillId);
        const auto restartTimer = [this](bool) { SetAttackTimer(0); };
        if (IsHero()) {
            GameModel::Instance().RoleUseSkill(this, skillId, restartTimer);
        } else {
            GameModel::Instance().MonsterUseSkill(this, skillId, row, restartTimer);
        }
    };
    const auto end = [this] { EndAction(); };
    if (IsHero()) {
        roleUseSkill->RoleUseSkill(this, skillId, cast, end);
    } else {
        roleUseSkill->MonsterUseSkill(this, skillId, row, cast, end);
    }
}

// The timer restarts at the beginning of the blow and, unlike during a skill, keeps filling while
// the animation plays.
void BaseRole::StartNormalAttack() {
    SetAttackTimer(0);
    characterStatu = CharacterStatu::toNormalAtk;
    const auto strike = [this] { GameModel::Instance().ItemAtk(this); };
    roleUseSkill->RoleAtk(this, strike, [this] { EndAction(); });
}

// The end of an animation may be reported after a death or a ResetTime. Without this check a dead
// unit would return to normal.
void BaseRole::EndAction() {
    if (isActivate && !IsDead()) StandIdle();
}

void BaseRole::StandIdle() {
    characterStatu = CharacterStatu::normal;
    SetLoopSkeleton(SkeletonStatu::idle);
}
