/*
 * Works out what adverts, cloaks, artifacts, skins, strengthened slots and suits add to a unit.
 * Apart from the suits, which come from curSuitEffect, the values are read from the saves and
 * fixed tables at each call, so a change there shows without a recompute. Functions that look up a
 * hero's saved state check IsHero first and give a monster 0.
 */
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

using namespace ModelAccess;

namespace {

constexpr float kAdBonus = 0.25f;

// Adds a quarter while time is left on the bonus, and nothing afterwards.
float AdBonus(const RoleData& unit, GameTimeType bonus) {
    return unit.IsHero() && AdBonusRuns(bonus) ? kAdBonus : 0;
}

// Cloak 0 means none, which also covers monsters. The others count from 1 and the table from 0, so
// cloak 3 reads entry 2.
float CloakBonus(const RoleData& unit, const decltype(StaticData::roleCloakEffect1)& byCloak) {
    const int cloak = unit.IsHero() ? Player().roleCloaks.at(ToIndex(unit.roleType())) : 0;
    return cloak == 0 ? 0 : byCloak.at(cloak - 1);
}

}  // namespace

float RoleData::adAtkBuff() const {
    return AdBonus(*this, GameTimeType::atk);
}

float RoleData::adHPBuff() const {
    return AdBonus(*this, GameTimeType::hp);
}

int RoleData::GetArtifactAdd(EquipEffectType type) const {
    if (!IsHero()) return 0;
    const int artifactLevel = Player().roleArtifactLevel.at(ToIndex(roleType()));
    return EquipCtrl::Instance().GetArtifactEffect(roleType(), artifactLevel, type);
}

float RoleData::GetCloakAddAtk() const {
    return CloakBonus(*this, StaticData::roleCloakEffect2);
}

float RoleData::GetCloakAddHp() const {
    return CloakBonus(*this, StaticData::roleCloakEffect1);
}

float RoleData::GetSkinAddition(EquipEffectType type) const {
    if (!IsHero()) return 0;
    const EquipEffect& bonus = Saved().roleSkins.at(Saved().curSkinIndex).skinAddEffect;
    // A skin carries a single effect, so it adds to one type and gives 0 for the others.
    return bonus.equipEffectType == type ? bonus.addCount : 0;
}

// Multiplies the strengthening levels of the slots behind a statistic by a fixed amount per level.
// Each slot feeds one statistic only, so no level counts twice. Weapon at 3 and deputy at 4 give 7
// times equipPartLevelEffect_Atk.
float RoleData::GetEquip_StrengthenLevelEffect(EquipEffectType type) const {
    if (!IsHero()) return 0;
    const auto levelsOf = [this](auto... parts) {
        // Starting from a 64-bit zero makes the whole sum 64 bits wide. A slot without an entry
        // throws, so the save must hold a level for every slot named below, even if it is 0.
        return static_cast<float>((std::int64_t{0} + ... + curRoleEquips_StrengthenLevel().at(parts)));
    };
    const auto attack = [&](DamageType kind) {
        // Weapon and deputy strengthen only the kind of attack that the hero deals: a Soldier gets
        // nothing for SpellAttack.
        if (kind != damageType()) return 0.0f;
        return EquipCtrl::equipPartLevelEffect_Atk * levelsOf(EquipPartType::weapon, EquipPartType::deputy);
    };
    switch (type) {
        case EquipEffectType::Hp:
            return EquipCtrl::equipPartLevelEffect_HP *
                   levelsOf(EquipPartType::head, EquipPartType::hand, EquipPartType::torque, EquipPartType::shoes);
        case EquipEffectType::PhysicalAttack: return attack(DamageType::physical);
        case EquipEffectType::SpellAttack: return attack(DamageType::spell);
        case EquipEffectType::PhysicalResistance:
            return EquipCtrl::equipPartLevelEffect_PhysicalDefense * levelsOf(EquipPartType::chest);
        case EquipEffectType::SpellsResistance:
            return EquipCtrl::equipPartLevelEffect_SpellDefense * levelsOf(EquipPartType::ring);
        default: return 0;
    }
}

int RoleData::GetEquips_StrengthenLevelHP() const {
    return WholePart(GetEquip_StrengthenLevelEffect(EquipEffectType::Hp));
}

// Several bonuses may touch the same skill; all are returned, in the order of curSuitEffect. They
// are copies, so they stay valid when the suits are worked out again.
std::vector<Suit_Skill> RoleData::GetSuitSkillEffect(int skillId) const {
    std::vector<Suit_Skill> found;
    for (const SuitBase_One& bonus : curSuitEffect) {
        if (bonus.effectType == SuitEffectType::skillEffect && bonus.suit_Skill.skillId == skillId) {
            found.push_back(bonus.suit_Skill);
        }
    }
    return found;
}
