/*
 * Works out, on demand, the figures that fights and the hero sheet read. The combat getters start
 * from fields that the recompute pass stored; the _Perpetual ones add lasting bonuses such as
 * strengthening and skins, and the _All ones put the buffs on top. Attack and Defense choose
 * between the two damage types. Nothing is stored here, so after a change of equipment or level
 * GetAllUseEquipEffects must run first, or these getters build on old values.
 */
#include <algorithm>
#include <cmath>

#include "engine/data/Numbers.h"
#include "framework/core/TextFormat.h"
#include "game/data/StaticData.h"
#include "game/model/RoleData.h"
#include "game/model/Saturate.h"

namespace {

using Effect = EquipEffectType;

constexpr int kFullHit = 1750;
// The same product as fullHaste in SetAttackSpeed, taken with the table's last factor and the
// highest level.
constexpr int kFullHaste = StaticData::hasteMuls.back() * StaticData::maxRoleLevel;
// The hit, for each of his levels, that a hero needs never to miss a monster of his own level.
constexpr float kHitPerLevel = 4;
constexpr float kHitPerLevelAtCap = 10;
// How much more he needs against one that is a single level above him.
constexpr float kOneLevelAbove = 1.5f;
constexpr std::string_view kDodgeDecimals = "f3";
constexpr std::string_view kDefenseDecimals = "f5";

// Rounding through text makes a fight use exactly the number that the hero sheet shows.
float RoundedAsShown(float value, std::string_view decimals) {
    // With "f3", 0.12345 becomes the text 0.123 and is read back as 0.123.
    return value == 0 ? 0 : Numbers::Parse<float>(FormatArg(value).ToString(decimals));
}

float LastingAttack(const RoleData& unit, int attack, Effect type) {
    const float sum = unit.GetEquip_StrengthenLevelEffect(type) + static_cast<float>(attack) +
                      static_cast<float>(unit.GetArtifactAdd(type));
    // The flat parts are summed first, and the two shares are added, not multiplied together: 50 +
    // 200 + 30 with shares of 0.25 and 0.25 gives 280 * 1.5 = 420.
    return sum * (1 + unit.GetCloakAddAtk() + unit.GetSkinAddition(type));
}

}  // namespace

// The step is the growth base to the power of atLevel - 1, and it is added atLevel - 1 times. With
// a growth base of 2, a base HP of 100 and level 4, the step is 8 and the result 3 * 8 + 100 =
// 124. Level 1 gives the base HP alone.
float RoleData::GetBaseLevelHP(int atLevel) const {
    const auto step = static_cast<float>(std::pow(static_cast<double>(Row().baseHpGrow_Bottom), atLevel - 1));
    // A product would round differently.
    float grown = 0;
    for (int gained = 1; gained < atLevel; ++gained) grown += step;
    return grown + static_cast<float>(Row().baseHP);
}

int RoleData::GetRoleMaxHP() const {
    const std::int64_t sum = std::int64_t{WholePart(GetBaseLevelHP(level()))} + WholePart(EquipTotal(Effect::Hp)) +
                             GetEquips_StrengthenLevelHP() + GetArtifactAdd(Effect::Hp);
    // The shares add up to one factor, so 0.25 from strengthening and 0.25 from a skin make 1.5,
    // not 1.5625.
    const float factor = minStrengthenMul + 1 + GetCloakAddHp() + GetSkinAddition(Effect::Hp) + adHPBuff();
    return WholePart(factor * static_cast<float>(sum));
}

int RoleData::GetBaseCurHP() const {
    return IsHero() ? GetRoleMaxHP() : monsterConfig.value().hp;
}

float RoleData::curPhysicalAttack_Equip() const {
    return GetEquip_StrengthenLevelEffect(Effect::PhysicalAttack);
}

float RoleData::curSpellAttack_Equip() const {
    return GetEquip_StrengthenLevelEffect(Effect::SpellAttack);
}

float RoleData::curPhysicalAttack_Perpetual() const {
    return LastingAttack(*this, physicalAttack, Effect::PhysicalAttack);
}

float RoleData::curSpellAttack_Perpetual() const {
    return LastingAttack(*this, spellAttack, Effect::SpellAttack);
}

// Buffs multiply what LastingAttack has already multiplied, and the product is then cut to a whole
// number: 200 with two buffs of 0.25 gives 300.
int RoleData::curPhysicalAttack_All() const {
    return WholePart(curPhysicalAttack_Perpetual() * (1 + adAtkBuff() + BuffTotal(BuffType::addPhysicalAtk)));
}

int RoleData::curSpellAttack_All() const {
    return WholePart(curSpellAttack_Perpetual() * (1 + adAtkBuff() + BuffTotal(BuffType::addSpellAtk)));
}

int RoleData::Attack(DamageType type) const {
    return type == DamageType::physical ? curPhysicalAttack_All() : curSpellAttack_All();
}

float RoleData::curPhysicalDefense_Equip() const {
    return GetEquip_StrengthenLevelEffect(Effect::PhysicalResistance);
}

float RoleData::curSpellDefense_Equip() const {
    return GetEquip_StrengthenLevelEffect(Effect::SpellsResistance);
}

// Defence has no multiplier: minStrengthenMul, a part of the factor for HP, is a plain summand
// here.
float RoleData::physicalDefense_Perpetual() const {
    return physicalDefense + curPhysicalDefense_Equip() + GetSkinAddition(Effect::PhysicalResistance) +
           minStrengthenMul;
}

float RoleData::spellDefense_Perpetual() const {
    return spellDefense + curSpellDefense_Equip() + GetSkinAddition(Effect::SpellsResistance) + minStrengthenMul;
}

float RoleData::curPhysicalDefense_All() const {
    return RoundedAsShown(physicalDefense_Perpetual() + BuffTotal(BuffType::addPhysicalDefense), kDefenseDecimals);
}

float RoleData::curSpellDefense_All() const {
    return RoundedAsShown(spellDefense_Perpetual() + BuffTotal(BuffType::addSpellDefense), kDefenseDecimals);
}

float RoleData::Defense(DamageType type) const {
    return type == DamageType::physical ? curPhysicalDefense_All() : curSpellDefense_All();
}

// Counts buffs only; haste has already shortened attackInterval.
float RoleData::curAttackSpeed() const {
    return 1 + BuffTotal(BuffType::addAtkSpeed);
}

float RoleData::curCriticalChance_Perpetual() const {
    // The cap is applied on reading, so curCriticalChance itself may hold more than 1.
    return std::min(curCriticalChance, 1.0f);
}

int RoleData::curHit_Perpetual() const {
    return SaturatingSum(curHit, WholePart(GetSkinAddition(Effect::Hit)));
}

int RoleData::curHaste_Perpetual() const {
    return SaturatingSum(curHaste, WholePart(GetSkinAddition(Effect::Haste)));
}

float RoleData::curDodge_Perpetual() const {
    return curDodge + GetSkinAddition(Effect::Dodge);
}

float RoleData::curDodge_All() const {
    return RoundedAsShown(curDodge_Perpetual() + BuffTotal(BuffType::addDodge), kDodgeDecimals);
}

// Gives a ratio that may exceed 1; a monster of a lower level gives 1 whatever the hit. Below the
// level cap, a level 20 hero with a hit of 80 gets 1 against level 20, 80 / 120 against 21 and 80
// / 160 against 22.
float RoleData::GetAtkMonsterHit(int monsterLevel) const {
    const int levelsAbove = monsterLevel - level();
    if (levelsAbove < 0) return 1;
    const float perLevel = level() < StaticData::maxRoleLevel ? kHitPerLevel : kHitPerLevelAtCap;
    const float handicap = levelsAbove == 1 ? kOneLevelAbove : static_cast<float>(std::max(levelsAbove, 1));
    return static_cast<float>(curHit_Perpetual()) / (perLevel * static_cast<float>(level()) * handicap);
}

bool RoleData::CheckHitRateIsFull() const {
    return level() >= StaticData::maxRoleLevel && curHit_Perpetual() >= kFullHit;
}

// Reads curHaste, the value that SetAttackSpeed uses, so a skin's haste does not count.
bool RoleData::CheckHasteIsFull() const {
    return level() >= StaticData::maxRoleLevel && curHaste >= kFullHaste;
}
