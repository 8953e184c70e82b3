/*
 * Counts down one delayed blow and strikes through BeSkillDamage, which does not itself check for
 * death.
 */
#include "game/battle/unit/DamageIntervalItem.h"

#include "game/battle/unit/BaseRole.h"

namespace {

bool IsAlive(const Ref<BaseRole>& unit) {
    return unit && !unit->IsDead();
}

}  // namespace

void DamageIntervalItem::SetData(Ref<BaseRole> caster, Ref<BaseRole> target, const ImmediatelySkillDamage& entry,
                                 int level, const std::vector<Suit_Skill>& suitSkills) {
    useRole = std::move(caster);
    beSkillRole = std::move(target);
    damage = entry;
    skillLevel = level;
    suit_Skills = suitSkills;
    curTime = 0;
    isOver = false;
}

void DamageIntervalItem::AddTime(float seconds) {
    if (isOver) return;
    curTime += seconds;
    if (curTime < damage.timeToProduceEffect) return;
    // Set before the strike, so that nothing it sets off can make the blow land twice. The
    // call-back runs even when no blow was struck.
    isOver = true;
    if (IsAlive(useRole) && IsAlive(beSkillRole)) beSkillRole->BeSkillDamage(useRole, damage, skillLevel, suit_Skills);
    if (callBack) callBack(*this);
}
