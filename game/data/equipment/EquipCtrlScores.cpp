/*
 * Scores single effects, whole pieces of equipment and heroes by adding up weighted statistics.
 * Two of the weights grow with a tier, which comes from the equipment's own strength level for a
 * piece and from the current map for a hero. Pieces and heroes use the same constants, but the
 * hero's sum is written out separately, so a new statistic has to be added in both places.
 */
#include <algorithm>
#include <cmath>

#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/RoleData.h"

namespace {

// The score of one point of each statistic.
constexpr float hpAddition = 0.1f;
constexpr float physicalAttackAddition = 1;
constexpr float spellAttackAddition = 1;
// Defenses, critical chance and dodge are small fractions, hence the large factors. At tier 0 a
// resistance of 0.02 scores 12500 * 0.02 * 0.03 = 7.5.
constexpr float physicalDefenseAddition = 12500;
constexpr float spellDefenseAddition = 12500;
constexpr float criticalChanceAddition = 6000;
constexpr float dodgeAddition = 12500;
constexpr float hpRegenAddition = 1;

// By tier: the further weight of the statistics that are shares, and of hit and haste.
constexpr std::array equipStrengthMuls_1{0.03f, 0.03f, 0.055f, 0.095f, 0.16f, 0.25f, 0.425f, 0.725f, 1.1f, 1.6f, 2.25f};
constexpr std::array equipStrengthMuls_2{2.0f, 2.0f, 2.0f, 2.0f, 2.25f, 2.25f, 2.5f, 2.5f, 3.5f, 3.5f, 3.5f};
constexpr int kMapsPerTier = 3;

struct TierWeights {
    float share;
    float rating;
};

TierWeights WeightsOf(int tier) {
    // Tiers outside the tables take the nearest end. Both tables must have the same length, as one
    // index serves them.
    const int index = std::clamp<int>(tier, 0, equipStrengthMuls_1.size() - 1);
    return {equipStrengthMuls_1[index], equipStrengthMuls_2[index]};
}

}  // namespace

// An attack of the other damage type scores 0, so the same piece can be worth less to another
// hero.
float EquipCtrl::GetEquipEffectScore(DamageType damageType, int tier, const EquipEffect& effect) {
    using enum EquipEffectType;
    const TierWeights weights = WeightsOf(tier);
    const float value = effect.addCount;
    switch (effect.equipEffectType) {
        case Hp: return value * hpAddition;
        case PhysicalAttack: return damageType == DamageType::physical ? value * physicalAttackAddition : 0;
        case SpellAttack: return damageType == DamageType::spell ? value * spellAttackAddition : 0;
        case PhysicalResistance: return physicalDefenseAddition * value * weights.share;
        case SpellsResistance: return spellDefenseAddition * value * weights.share;
        case CriticalStrike: return criticalChanceAddition * value * weights.share;
        case Hit:
        case Haste: return weights.rating * value;
        case Dodge: return dodgeAddition * value * weights.share;
        case HPRevert: return value * hpRegenAddition;
        default: return 0;
    }
}

int EquipCtrl::GetEquipScore(DamageType damageType, const EquipData& equip) {
    float sum = 0;
    for (const auto* effects : {&equip.baseEquipEffects, &equip.extraEquipEffects}) {
        for (const EquipEffect& effect : *effects)
            sum += GetEquipEffectScore(damageType, equip.equipStrengthLevel, effect);
    }
    // Rounded up once, after adding, so that the fractions of several effects still count
    // together.
    return static_cast<int>(std::ceil(sum));
}

int EquipCtrl::GetRoleFightingCapacity(const RoleData& hero) {
    // Maps 1 to 3 are tier 0 and maps 4 to 6 are tier 1. From map 31 on the tier stays at 10.
    const TierWeights weights = WeightsOf((DataManager::Instance().playerData.curChallengeBigLevel - 1) / kMapsPerTier);
    float sum = hpAddition * static_cast<float>(hero.GetRoleMaxHP());
    // Only the attack of the hero's current normal damage type counts, as with equipment.
    sum += hero.GetCurNormalAtkType() == DamageType::physical
               ? hero.curPhysicalAttack_Perpetual() * physicalAttackAddition
               : hero.curSpellAttack_Perpetual() * spellAttackAddition;
    sum += hero.physicalDefense_Perpetual() * physicalDefenseAddition * weights.share;
    sum += hero.spellDefense_Perpetual() * spellDefenseAddition * weights.share;
    sum += hero.curCriticalChance_Perpetual() * criticalChanceAddition * weights.share;
    sum += weights.rating * static_cast<float>(hero.curHit_Perpetual());
    sum += weights.rating * static_cast<float>(hero.curHaste_Perpetual());
    sum += hero.curDodge_Perpetual() * dodgeAddition * weights.share;
    sum += hpRegenAddition * static_cast<float>(hero.hpRegen);
    return static_cast<int>(std::ceil(sum));
}
