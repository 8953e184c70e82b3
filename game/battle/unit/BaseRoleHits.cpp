/*
 * Works out what a skill, a normal attack or a buff does to the unit that receives it. Enemy
 * actions first pass Evades; damage then runs through Suffer, which rolls for a critical hit, and
 * BeAttacked, which applies weakness, vulnerability and defence before the shield and the hit
 * points pay. Heals and shields skip the rolls. The results go to roleData, and the bars are
 * refreshed after the change, while the model shows the numbers and keeps the heroes' totals.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "game/battle/unit/BaseRole.h"
#include "game/battle/unit/RoleBuffCtrl.h"
#include "game/battle/unit/RoleDamageInterval.h"
#include "game/battle/unit/RoleEffect.h"
#include "game/battle/unit/SkillFormulas.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/Saturate.h"

namespace {

constexpr float kCriticalFactor = 2;

// A monster's chance of a critical hit, by the levels that it has over its target (0 to 5 or more).
constexpr std::array kCriticalChances{0.0f, 0.0f, 0.05f, 0.25f, 0.5f, 1.0f};
// Used for monsters whose bigLevel is above kLastEarlyMap; level 20 itself still uses the table
// above.
constexpr std::array kLateCriticalChances{0.0f, 0.0f, 0.0f, 0.05f, 0.5f, 1.0f};
constexpr int kLastEarlyMap = 20;

float CriticalChance(const RoleData& attacker, const RoleData& target) {
    if (attacker.IsHero()) return attacker.curCriticalChance_All();
    const auto& chances =
        attacker.monsterConfig.value().bigLevel > kLastEarlyMap ? kLateCriticalChances : kCriticalChances;
    // A monster of level 12 against a target of level 9 leads by 3, which gives 0.25 early and
    // 0.05 late. A lower level counts as a lead of 0, and a lead of 8 as 5, so the index stays
    // inside the table.
    const int lead = std::clamp(attacker.level() - target.level(), 0, static_cast<int>(chances.size()) - 1);
    return chances[static_cast<std::size_t>(lead)];
}

int RoundedUp(float value) {
    return WholePart(std::ceil(value));
}

}  // namespace

bool BaseRole::IsHit(const Ref<BaseRole>& target) const {
    return Random::Value() < roleData->GetAtkMonsterHit(target->roleData->level());
}

bool BaseRole::IsMiss() const {
    return Random::Value() <= roleData->curDodge_All();
}

bool BaseRole::IsCriticalChance(const Ref<BaseRole>& attacker, const Ref<BaseRole>& target) {
    return Random::Value() < CriticalChance(*attacker->roleData, *target->roleData);
}

// Rolls for an enemy's action, and shows a miss.
bool BaseRole::Evades(const Ref<BaseRole>& attacker) {
    // One side's roll settles it: a hero relies on its own dodge, whatever the attacker's hit
    // chance, while a monster is missed when the attacking hero's hit roll fails. Callers ask only
    // about enemies, so the attacker of a monster is a hero here.
    const bool evades = IsHero() ? IsMiss() : !attacker->IsHit(this);
    if (evades) ShowNumber(DamageTextType::miss, 0);
    return evades;
}

void BaseRole::BeSkill(const Ref<BaseRole>& caster, const Effects& effects, int skillLevel,
                       const SuitSkills& suitSkills, int /*skillId*/) {
    const bool fromEnemy = caster->IsHero() != IsHero();
    if (fromEnemy && Evades(caster)) return;
    for (const Skill_Base* effect : effects) {
        // Death is checked again for each effect, because an earlier one in the same list may have
        // killed the unit. The effects after that are only logged, except a revival from its own
        // side.
        if (!IsDead() || (!fromEnemy && effect->skillEffect == SkillEffect::Resurgence)) {
            InSkill(caster, *effect, skillLevel, suitSkills);
        } else {
            Console::Info("item die");
        }
    }
}

void BaseRole::InSkill(const Ref<BaseRole>& caster, const Skill_Base& effect, int skillLevel,
                       const SuitSkills& suitSkills) {
    const auto attackFor = [&](const SkillAmount& amount) { return caster->roleData->Attack(amount.damageType); };
    switch (effect.skillEffect) {
        case SkillEffect::enemy_Damage_Once:
            BeSkillDamage(caster, std::get<ImmediatelySkillDamage>(effect.skill), skillLevel, suitSkills);
            break;
        // The blows are handed over to wait for their time. They come back through BeSkillDamage,
        // which does not roll for evasion again.
        case SkillEffect::enemy_Damage_Interval:
            roleDamageInterval->SetNewDamage(std::get<std::vector<ImmediatelySkillDamage>>(effect.skill), caster, this,
                                             skillLevel, suitSkills);
            break;
        case SkillEffect::AddHP: {
            const auto& heal = std::get<Skill_Treat>(effect.skill);
            roleEffect->ShowTreat();
            BeTreat(caster, SkillFormulas::Heal(heal, skillLevel, attackFor(heal), suitSkills));
            break;
        }
        case SkillEffect::AddBuff:
            buffCtrl->SetBuff(this, std::get<Skill_Buff>(effect.skill), skillLevel, suitSkills);
            break;
        // The amount is based on the maximum hit points of the revived unit, where a heal or a
        // shield is based on the caster's attack. The hit points return here; the unit counts as
        // dead until its landing is over.
        case SkillEffect::Resurgence: {
            const auto& revival = std::get<Skill_ResurgenceAndTreat>(effect.skill);
            BeTreat(caster, SkillFormulas::Revival(revival, skillLevel, roleData->maxHP, suitSkills));
            roleEffect->ShowTreat();
            ShowRevival();
            break;
        }
        case SkillEffect::Shield: {
            const auto& shield = std::get<Skill_Shield>(effect.skill);
            BeShield(caster, SkillFormulas::Shield(shield, skillLevel, attackFor(shield), suitSkills));
            break;
        }
        default: break;
    }
}

// Each blow gets its own critical roll in Suffer, so one skill with several blows can mix normal
// and critical ones.
void BaseRole::BeSkillDamage(const Ref<BaseRole>& caster, const ImmediatelySkillDamage& damage, int skillLevel,
                             const SuitSkills& suitSkills) {
    const int attack = caster->roleData->Attack(damage.damageType);
    Suffer(caster, damage.damageType, SkillFormulas::Damage(damage, skillLevel, attack, suitSkills));
}

// The sides are compared first, so a blow from the unit's own side does nothing and shows no miss.
void BaseRole::BeNomarlAkt(const Ref<BaseRole>& attacker, DamageType damageType, float attack) {
    if (attacker->IsHero() != IsHero() && !Evades(attacker)) Suffer(attacker, damageType, attack);
}

// A blow that has hit, and may yet be critical.
void BaseRole::Suffer(const Ref<BaseRole>& attacker, DamageType damageType, float value) {
    const bool isCritical = IsCriticalChance(attacker, this);
    BeAttacked(attacker, damageType, isCritical, isCritical ? value * kCriticalFactor : value);
}

// Weakness and vulnerability multiply, so their order does not matter, and rounding comes last. A
// value of 50.5 against a defence of 0.2 gives 40.4, which becomes 41. A defence of 1.2 would give
// a negative result, which is held at 0.
void BaseRole::BeAttacked(const Ref<BaseRole>& attacker, DamageType damageType, bool isCritical, float value) {
    if (attacker->roleData->HadWeakness()) value *= 1 - StaticData::roleWeaknessEffect;
    if (roleData->HadVulnerability()) value *= 1 + StaticData::roleVulnerabilityEffect;
    // A defence above 1 stops a blow; it does not heal.
    const int damage = std::max(0, RoundedUp(value * (1 - roleData->Defense(damageType))));

    LoseShieldAndHp(damage, isCritical);
    CheckShield();
    // A hero is credited with the whole blow, including what the shield took and what exceeded the
    // remaining hit points.
    if (attacker->IsHero()) GameModel::Instance().AddRoleDamageValue(attacker->roleData->roleType(), damage);
    if (roleData->curHP <= 0) ItemIsDie();
}

void BaseRole::LoseShieldAndHp(int damage, bool isCritical) {
    // The shield pays first. With a shield of 30, a blow of 50 empties it and takes 20 hit points,
    // showing both numbers; a blow of 30 is absorbed entirely and leaves the hit points alone.
    if (roleData->curShield > 0) {
        const int absorbed = std::min(roleData->curShield, damage);
        roleData->curShield -= absorbed;
        ShowNumber(DamageTextType::addShield, -absorbed);
        if (absorbed == damage) return;
        damage -= absorbed;
    }
    roleData->AddCurHP(-damage);
    ShowNumber(isCritical ? DamageTextType::criticalDamage : DamageTextType::normalDamage, damage);
}

// The rounded amount is what gets recorded and shown, even if the hit points rise by less.
void BaseRole::BeTreat(const Ref<BaseRole>& healer, float amount) {
    const int healed = RoundedUp(amount);
    roleData->AddCurHP(healed);
    if (healer->IsHero()) GameModel::Instance().AddRoleTreatValue(healer->roleData->roleType(), healed);
    ShowNumber(DamageTextType::addHP, healed);
    UpdateHp();
}

void BaseRole::BeShield(const Ref<BaseRole>& /*giver*/, float amount) {
    const int shield = RoundedUp(amount);
    roleData->AddShield(shield);
    ShowNumber(DamageTextType::addShield, shield);
    CheckShield();
}

void BaseRole::CheckShield() {
    roleEffect->ShowShield(roleData->curShield > 0);
    UpdateHp();
}

void BaseRole::ShowNumber(DamageTextType type, int value) {
    GameModel::Instance().IsTimeToShowFightText(this, type, static_cast<float>(value));
}

void BaseRole::AddRoleBuff(const RoleBuffPtr& buff, int skillLevel) {
    roleData->AddBuff(buff, skillLevel);
    CheckStateBuff(*buff);
    UpdateHp();
}

// Giddy and frozen break off an attack or a skill, while chaos breaks off only a skill. A unit
// that is idle or dead keeps its state, so a buff cannot bring a corpse back to normal.
void BaseRole::CheckStateBuff(const RoleBuff& buff) {
    const bool stuns = buff.buffType == BuffType::giddy || buff.buffType == BuffType::frozen;
    const bool stopsAttack = characterStatu == CharacterStatu::toNormalAtk && stuns;
    const bool stopsSkill = characterStatu == CharacterStatu::toSkill && (stuns || buff.buffType == BuffType::chaos);
    if (!stopsAttack && !stopsSkill) return;
    waitSkeletonTimer1.Kill();
    StandIdle();
}

void BaseRole::RemoveBuff(const RoleBuffPtr& buff) {
    roleData->LessBuff(buff);
    UpdateHp();
}
