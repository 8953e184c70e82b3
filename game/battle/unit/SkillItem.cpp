/*
 * Counts one skill's cooldown and keeps the mask in step with it. SetData names the owner and the
 * skill; AddTime then raises curTime towards cd, where SetReady makes the skill ready, and
 * ResetTime starts over. RefreshLevel brings skillLevel up to date, so it runs before the level is
 * read or cd is worked out.
 */
#include "game/battle/unit/SkillItem.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/unit/SkillFormulas.h"
#include "game/data/StaticData.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(SkillItem, BaseComponent, skillIcon, skillMask, testSkillIndex)

namespace {

// The one skill that a developer is trying out, if any.
std::optional<int> TestedSkill() {
    const Ref<BaseGameCtrl>& game = BaseGameCtrl::Instance();
    return game && game->isTestSkill ? std::optional(game->testSkillID) : std::nullopt;
}

bool Revives(const BaseSkill& skill) {
    // One effect aimed at the fallen is enough.
    return std::ranges::count(skill.skills, SkillTargetType::friendly_Die, &Skill_Base::skillTargetType) > 0;
}

}  // namespace

void SkillItem::OnCreate() {
    AddEvent<SkillActiveEvent>(this, &SkillItem::UpdateMoneyText);
}

void SkillItem::SetData(CharacterType ownerKind, RoleType ownerType, int skillId) {
    testSkillIndex->text = std::to_string(skillId);
    characterType = ownerKind;
    roleType = ownerType;
    index = skillId;
    UpdateData();
    // UpdateData makes a hero's level-1 skill ready, so this has to come after it.
    SetReady(false);
}

const BaseSkill& SkillItem::UpdateData() {
    const BaseSkill& skill = RefreshLevel();
    GetNode()->SetActive(skillLevel != 0);
    UpdateCooldown(skill);
    // Level 1 is taken as just learned; at higher levels the running cooldown goes on.
    if (skillLevel == 1) CheckRoleSkill();
    // Adding no time still redraws the mask for the new cd, and ends the cooldown if cd fell below
    // the time already counted, as from 10 to 7 with 8 counted.
    AddTime(0);
    return skill;
}

void SkillItem::UpdateMoneyText(const SkillActiveEvent& event) {
    if (event.index == index) UpdateData();
}

float SkillItem::CheckSuitEffect() const {
    if (characterType != CharacterType::role) return 0;
    const RoleData& hero = *GameModel::Instance().GetRoleData(roleType);
    return SkillFormulas::SuitTotal(hero.GetSuitSkillEffect(index), Suit_SkillType::lessSkillCD);
}

void SkillItem::CheckRoleSkill() {
    if (characterType == CharacterType::role && skillLevel > 0) SetReady(true);
}

bool SkillItem::CheckIsReady() {
    // When no skill is being tested, value_or gives this skill's own index and the test passes.
    if (TestedSkill().value_or(index) != index) return false;
    const BaseSkill& skill = RefreshLevel();
    return isReady && (!Revives(skill) || GameModel::Instance().HadDieRole());
}

void SkillItem::ResetTime(bool isUse) {
    const BaseSkill& skill = RefreshLevel();
    // The tested skill is ready again at once, even after use.
    SetReady(skillLevel > 0 && TestedSkill() == index);
    if (!isUse) CheckRoleSkill();
    UpdateCooldown(skill);
}

void SkillItem::AddTime(float time) {
    if (skillLevel == 0 || isReady) return;
    curTime += time;
    if (curTime >= cd) {
        SetReady(true);
    } else {
        // With 4 of 10 seconds counted, 0.6 of the mask is left.
        skillMask->fillAmount = (cd - curTime) / cd;
    }
}

const BaseSkill& SkillItem::RefreshLevel() {
    return GameModel::Instance().GetRoleBaseSkill(characterType, roleType, index, skillLevel);
}

void SkillItem::UpdateCooldown(const BaseSkill& skill) {
    // The level and suit reductions are seconds, not shares. If they use up the whole cooldown,
    // the next AddTime makes the skill ready.
    cd = skill.coolDown - (skillLevel >= StaticData::skill_3 ? skill.level30LessCD : 0) - CheckSuitEffect();
}

// Puts the cooldown at its end or at its start.
void SkillItem::SetReady(bool ready) {
    isReady = ready;
    curTime = ready ? cd : 0;
    skillMask->fillAmount = ready ? 0 : 1;
}
