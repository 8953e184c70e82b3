/*
 * Rebuilds a role's stored statistics from its level, its configuration and what it wears.
 * GetAllUseEquipEffects is the full pass: it settles the suits, sums the effects by type into
 * useEquipEffects, then runs the setters, which read those sums through EquipTotal. Calling the
 * setters alone does not pick up a change of equipment. Monsters take their values from
 * monsterConfig or get 0, as equipment totals are applied to heroes only.
 */
#include <algorithm>

#include "engine/data/OrderedMap.h"
#include "game/data/StaticData.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

namespace {

constexpr int kStrengthenLevelsPerStep = 10;
constexpr int kLevelsPerHasteBand = 10;

// The haste, for each of his levels, that takes a whole second off a hero's attack interval.
int HasteFactor(int level) {
    // Levels 0 to 9 ask for entry 1, 10 to 19 for entry 2, and a band past the end gets the last
    // entry.
    const auto band = static_cast<std::size_t>(level / kLevelsPerHasteBand) + 1;
    return StaticData::hasteMuls[std::min(band, StaticData::hasteMuls.size() - 1)];
}

// Growth counts from level 1, which gets the bare base. The sum is 64-bit, so it cannot wrap
// before Saturate cuts it. Base 100, 20 per level, level 5 and 7.9 from equipment give 100 + 80 +
// 7 = 187.
int GrownAttack(int base, int perLevel, int level, float fromEquipment) {
    return Saturate(base + std::int64_t{perLevel} * (level - 1) + WholePart(fromEquipment));
}

int MonsterAttack(const MonsterConfig& monster, DamageType type) {
    return monster.damageType == type ? monster.attack : 0;
}

}  // namespace

void RoleData::GetAllUseEquipEffects(bool isStart) {
    // The suits come first, because the loop over curSuitEffect below reads what this call stores.
    UpdateSuit();
    useEquipEffects.clear();
    const auto add = [this](const EquipEffect& effect) { useEquipEffects[effect.equipEffectType] += effect.addCount; };
    for (const auto& [part, equip] : curUseEquips()) {
        if (!equip) continue;
        std::ranges::for_each(equip->baseEquipEffects, add);
        std::ranges::for_each(equip->extraEquipEffects, add);
    }
    for (const SuitBase_One& bonus : curSuitEffect) {
        if (bonus.effectType == SuitEffectType::basicAttribute) add(bonus.equipEffect);
    }
    UpdateRoleData(isStart);
}

float RoleData::EquipTotal(EquipEffectType type) const {
    const auto found = useEquipEffects.find(type);
    return found == useEquipEffects.end() ? 0 : found->second;
}

// A piece counts once for each suit name it lists, and the thresholds are cumulative: with bonuses
// at 2 and 4 pieces, three pieces give the first and four give both.
void RoleData::UpdateSuit() {
    OrderedMap<std::string, int> piecesWorn;
    for (const auto& [part, equip] : curUseEquips()) {
        if (!equip) continue;
        for (const std::string& suit : equip->suitTypeNames) ++piecesWorn[suit];
    }
    curSuitEffect.clear();
    for (const auto& [suit, count] : piecesWorn) {
        for (const SuitBase_One& bonus : EquipCtrl::Instance().GetSuitEquipConfig(suit).suitBase_Ones) {
            if (bonus.needCount <= count) curSuitEffect.push_back(bonus);
        }
    }
}

// The order matters: minStrengthenMul is a factor of a hero's maximum HP, the current HP is cut to
// the new maximum, and a hero's attack interval is worked out from curHaste.
void RoleData::UpdateRoleData(bool isStart) {
    UpdateMinStrengthenLevel();
    SetCurMaxHP();
    SetCurHP(isStart);
    SetPhysicalAttack();
    SetSpellAttack();
    SetCriticalChance();
    SetHitRate();
    SetHaste();
    SetAttackSpeed();
    SetDodge();
    SetPhysicalDefense();
    SetSpellDefense();
    SetHpRegen();
}

void RoleData::UpdateMinStrengthenLevel() {
    if (!IsHero()) return;
    const auto& levels = curRoleEquips_StrengthenLevel();
    const auto weakest = std::ranges::min_element(levels, {}, [](const auto& slot) { return slot.second; });
    // The weakest slot decides: 37 gives 3 steps and index 2, while 9 gives 0 steps, index -1 and
    // no bonus, as does an empty list.
    const int steps = weakest == levels.end() ? 0 : std::max(weakest->second / kStrengthenLevelsPerStep, 0);
    minStrengthenIndex = steps - 1;
    minStrengthenMul = steps > 0 ? EquipCtrl::Instance().GetEquipLevelEffect_10(minStrengthenIndex) : 0;
}

void RoleData::SetCurMaxHP() {
    maxHP = BuffedMaxHP(GetBaseCurHP());
}

void RoleData::SetCurHP(bool isStart) {
    // A raised maximum does not heal: 450 of 500 becomes 450 of 600, but a new maximum of 400 cuts
    // it to 400.
    if (isStart || curHP > maxHP) curHP = maxHP;
}

void RoleData::SetPhysicalAttack() {
    physicalAttack = IsHero() ? GrownAttack(Row().basePhysicalAttack, Row().physicalAttackUp, level(),
                                            EquipTotal(EquipEffectType::PhysicalAttack))
                              : MonsterAttack(monsterConfig.value(), DamageType::physical);
}

void RoleData::SetSpellAttack() {
    spellAttack = IsHero() ? GrownAttack(Row().baseSpellAttack, Row().spellAttackUp, level(),
                                         EquipTotal(EquipEffectType::SpellAttack))
                           : MonsterAttack(monsterConfig.value(), DamageType::spell);
}

void RoleData::SetCriticalChance() {
    curCriticalChance = IsHero() ? Row().criticalChance + EquipTotal(EquipEffectType::CriticalStrike) : 0;
}

void RoleData::SetHitRate() {
    curHit = IsHero() ? SaturatingSum(Row().hitRate, WholePart(EquipTotal(EquipEffectType::Hit))) : 0;
}

void RoleData::SetHaste() {
    curHaste = IsHero() ? SaturatingSum(Row().haste, WholePart(EquipTotal(EquipEffectType::Haste))) : 0;
}

void RoleData::SetAttackSpeed() {
    if (!IsHero()) {
        attackInterval = monsterConfig.value().attackSpeed;
        return;
    }
    const float fullHaste = static_cast<float>(HasteFactor(level())) * static_cast<float>(level());
    const float haste = static_cast<float>(curHaste);
    // With a full haste of 100, a haste of 33 and an attack speed of 2, (2 - 0.33) * 10 is 16.7,
    // which is cut to 16 tenths, so the interval is 1.6. Haste beyond the full amount gains no
    // more than the whole second.
    if (haste < fullHaste) {
        const int tenths = WholePart((Row().attackSpeed - haste / fullHaste) * 10);
        attackInterval = static_cast<float>(tenths) * 0.1f;
    } else {
        attackInterval = Row().attackSpeed - 1;
    }
}

void RoleData::SetDodge() {
    curDodge = IsHero() ? static_cast<float>(Row().dodge) + EquipTotal(EquipEffectType::Dodge) : 0;
}

void RoleData::SetPhysicalDefense() {
    physicalDefense =
        IsHero() ? static_cast<float>(Row().physicalDefense) + EquipTotal(EquipEffectType::PhysicalResistance) : 0;
}

void RoleData::SetSpellDefense() {
    spellDefense =
        IsHero() ? static_cast<float>(Row().spellDefense) + EquipTotal(EquipEffectType::SpellsResistance) : 0;
}

void RoleData::SetHpRegen() {
    hpRegen = 0;
    if (!IsHero()) return;
    // The share is taken of GetRoleMaxHP, not of maxHP, so what BuffedMaxHP adds does not raise
    // it.
    const std::int64_t natural = WholePart(Row().hpRegen * static_cast<float>(GetRoleMaxHP()));
    hpRegen = Saturate(natural + WholePart(EquipTotal(EquipEffectType::HPRevert)) +
                       GetArtifactAdd(EquipEffectType::HPRevert));
}
