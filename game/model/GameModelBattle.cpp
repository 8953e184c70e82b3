/*
 * Carries out attacks and skills between battle units and keeps each hero's running damage and
 * treatment totals. Both skill entry points go through ResolveSkill, which gathers targets and
 * effects first and then calls BeSkill on the targets, while plain attacks go straight to
 * BeNomarlAkt. Changes to buffs refresh the hero page, and changes to the totals post a
 * RoleDamageEvent.
 */
#include "game/battle/unit/BaseRole.h"
#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

constexpr float kTestBlowShare = 0.9f;

// Every target is chosen before any effect lands, and once for each kind of target. A `row` other than `none` takes the
// place of each effect's own.
bool ResolveSkill(const GameModel& model, const Ref<BaseRole>& caster, int skillId, SkillTargetType row) {
    const RoleData& stats = *caster->roleData;
    int level = 0;
    const BaseSkill& skill = model.GetRoleBaseSkill(stats.characterType(), stats.roleType(), skillId, level);

    OrderedMap<SkillTargetType, GameModel::Units> chosen;
    OrderedMap<BaseRole*, BaseRole::Effects> shares;
    for (const Skill_Base& effect : skill.skills) {
        const SkillTargetType aim = row == SkillTargetType::none ? effect.skillTargetType : row;
        if (!chosen.contains(aim)) chosen.emplace(aim, model.GetSkillTargetList(caster, aim));
        // Effects are collected per unit, so a unit reached by several effects, even through
        // different target types, gets one BeSkill call with the whole list.
        for (const auto& target : chosen[aim]) shares[target.Get()].push_back(&effect);
    }

    const std::vector<Suit_Skill> suitBonuses = stats.GetSuitSkillEffect(skillId);
    for (const auto& [target, effects] : shares) target->BeSkill(caster, effects, level, suitBonuses, skillId);
    // False means that no effect found a target, and the callers pass this on to their callback.
    return !shares.empty();
}

void StrikeTestBlow(const Ref<BaseRole>& attacker, const Ref<BaseRole>& target) {
    // The share is taken from current health, not the maximum: a target at 200 is struck for 180,
    // whatever its full health is.
    const int blow = WholePart(static_cast<float>(target->roleData->curHP) * kTestBlowShare);
    target->BeNomarlAkt(attacker, DamageType::physical, static_cast<float>(blow));
}

}  // namespace

void GameModel::RoleUseSkill(const Ref<BaseRole>& caster, int skillId, const std::function<void(bool)>& done) {
    MonsterUseSkill(caster, skillId, SkillTargetType::none, done);
}

void GameModel::MonsterUseSkill(const Ref<BaseRole>& caster, int skillId, SkillTargetType row,
                                const std::function<void(bool)>& done) {
    const bool reachedAnyone = ResolveSkill(*this, caster, skillId, row);
    if (done) done(reachedAnyone);
}

void GameModel::ItemAtk(const Ref<BaseRole>& attacker, const Action& done) {
    const DamageType type = attacker->roleData->GetCurNormalAtkType();
    // Attack is asked again for each target, but the damage type is settled once before the loop.
    for (const auto& target : GetSkillTargetList(attacker, SkillTargetType::enemy_First)) {
        target->BeNomarlAkt(attacker, type, static_cast<float>(attacker->roleData->Attack(type)));
    }
    // Runs even when there was no target to hit, so a caller waiting on it goes on.
    if (done) done();
}

void GameModel::RoleBuffUpdate_Add(const Ref<BaseRole>& unit, const RoleBuffPtr& buff, int skillLevel) {
    unit->AddRoleBuff(buff, skillLevel);
    RefreshHeroPage();
}

void GameModel::RoleBuffUpdate_Less(const Ref<BaseRole>& unit, const RoleBuffPtr& buff) {
    unit->RemoveBuff(buff);
    RefreshHeroPage();
}

// Gives every saved role a zero pair, with damage in `first` and treatment in `second`.
void GameModel::InitRoleDamageDic() {
    roleDamageDic.clear();
    for (const auto& [roleType, saved] : roleSaveDataDic()) roleDamageDic[roleType] = {0, 0};
    Post(RoleDamageEvent{});
}

void GameModel::AddRoleDamageValue(RoleType roleType, int value) {
    // The index operator creates an entry for a role that the reset did not list, and the sum
    // stops at its limit instead of overflowing.
    AddSaturating(roleDamageDic[roleType].first, value);
    Post(RoleDamageEvent{});
}

void GameModel::AddRoleTreatValue(RoleType roleType, int value) {
    AddSaturating(roleDamageDic[roleType].second, value);
    Post(RoleDamageEvent{});
}

void GameModel::TestMonsterDamage() {
    if (!monsterList.empty() && !secondRoleList.empty()) StrikeTestBlow(secondRoleList.front(), monsterList.front());
}

void GameModel::TestRoleDamage(RoleType roleType) {
    // A hero who is not in the field has no entry in roleItemDic, so nothing happens for him.
    if (!monsterList.empty() && roleItemDic.contains(roleType)) {
        StrikeTestBlow(monsterList.front(), roleItemDic.at(roleType));
    }
}
