/*
 * Rolls the effects of equipment and rebuilds them from saved rolls. New pieces, recasts and
 * loaded saves all pass through GetRandomEquipEquipEffect, which uses the percentages, types and
 * rarities it is given and draws the rest. Each value is the table's value times a share, cut by
 * GetMathfValue, and the share is kept as a whole percentage beside it. Starting equipment takes
 * its own path, without any draw.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "framework/services/utility/Random.h"
#include "game/data/equipment/EquipCtrl.h"

// Saved equipment is rebuilt by this arithmetic. Widening or reordering it changes what players own.
namespace {

// By equipment rarity: the range of a base roll, as shares of the table's value.
constexpr std::array equipRarityMinMul{0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.9f};
// Also scales the maximum stored in each effect, and multiplies the value of extra effects.
constexpr std::array equipRarityMaxMul{0.2f, 0.3f, 0.5f, 0.75f, 1.0f, 1.5f};
// By effect rarity: an extra effect's share of the most that it can give.
constexpr std::array effectRarityMul{0.5f, 0.7f, 0.85f, 1.0f};

// Starting equipment has this fixed rarity, and its extra effects the one below.
constexpr EquipRarity kFirstEquipRarity = EquipRarity::superior;
constexpr EffectRarity kFirstEffectRarity = EffectRarity::A;
// The starting equipment's base roll, as a percentage of the best.
constexpr float kFirstRollPercent = 95;

int Percent(float share) {
    return static_cast<int>(share * 100);
}

float Share(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

// The value and its maximum go through the same rounding, so the two can be compared.
EquipEffect Rounded(EffectRarity rarity, EquipEffectType type, float value, float most, int percent) {
    return {rarity, type, EquipCtrl::GetMathfValue(type, value), EquipCtrl::GetMathfValue(type, most), percent};
}

// The percentage is a share of the table's value, not of the maximum. A table value of 200 with a
// high of 0.75 and a roll of 50 gives 100 out of 150.
EquipEffect BaseEffect(const EquipEffect& pattern, float high, int percent) {
    return Rounded(pattern.effectRarity, pattern.equipEffectType, pattern.maxCount * Share(percent),
                   high * pattern.maxCount, percent);
}

const EquipConfig* ConfigOrLog(const EquipCtrl& tables, const std::string& key) {
    const EquipConfig* config = tables.GetTargetEquipConfig(key);
    if (!config) Console::Error("not found equip name" + key);
    return config;
}

}  // namespace

// Expects running totals, not single chances. With 0.4, 0.7, 0.9 and 1, a draw of 0.75 gives index
// 2, the first total above it. An empty list, or a draw that no total exceeds, gives 0.
int EquipCtrl::GetRandomIndex(const std::vector<float>& sums) {
    const float drawn = Random::Value();
    const auto found = std::ranges::find_if(sums, [drawn](float sum) { return drawn < sum; });
    return found == sums.end() ? 0 : static_cast<int>(found - sums.begin());
}

EffectRarity EquipCtrl::GetRandomEffectRarity() const {
    return static_cast<EffectRarity>(GetRandomIndex(effectRarityList));
}

float EquipCtrl::GetMathfValue(EquipEffectType type, float value) {
    using enum EquipEffectType;
    // Points lose their fraction, while statistics that are shares keep five decimals, so 0.123456
    // becomes 0.12346. A type not listed here gets 0, so a new one must be added or its rolls
    // vanish.
    switch (type) {
        case Hp:
        case PhysicalAttack:
        case SpellAttack:
        case Hit:
        case Haste:
        case HPRevert: return std::trunc(value);
        case PhysicalResistance:
        case SpellsResistance:
        case CriticalStrike:
        case Dodge: return Numbers::Parse<float>(fmt::format("{:.5f}", value));
        default: return 0;
    }
}

const EquipCtrl::EquipRarityExtraEffect& EquipCtrl::GetTarget(EquipRarity rarity) const {
    // Returned by reference, so it has to outlive the call. Its empty totals make GetRandomIndex
    // return 0, which means no extra effects.
    static const EquipRarityExtraEffect kNoRow;
    const auto found = std::ranges::find(equipRarityExtraEffects, rarity, &EquipRarityExtraEffect::equipRarity);
    return found == equipRarityExtraEffects.end() ? kNoRow : *found;
}

const EquipEffect& EquipCtrl::GetIndexInEquipEffectTypes(EquipEffectType type,
                                                         const std::vector<EquipEffect>& effects) {
    const auto found = std::ranges::find(effects, type, &EquipEffect::equipEffectType);
    // The fallback to the first effect needs a list that is not empty. GetRandomEquipEquipEffect
    // calls this only while its index is within that list.
    return found == effects.end() ? effects.at(0) : *found;
}

EquipPtr EquipCtrl::GetNewEquip(const std::string& key, EquipRarity rarity) const {
    const EquipConfig* config = ConfigOrLog(*this, key);
    if (!config) return nullptr;
    const EquipPtr equip = BlankEquip(*config, rarity);
    GetRandomEquipEquipEffect(*config, rarity, equip->baseEquipEffects, equip->extraEquipEffects, {}, std::nullopt, {},
                              true);
    return equip;
}

// Appends to base and extra without clearing them. Where muls or rarities run out, the remaining
// entries are drawn. For types, no value means draw them, while an empty list means no extra
// effects at all.
void EquipCtrl::GetRandomEquipEquipEffect(const EquipConfig& config, EquipRarity rarity, std::vector<EquipEffect>& base,
                                          std::vector<EquipEffect>& extra, const std::vector<int>& muls,
                                          const std::optional<std::vector<EquipEffectType>>& types,
                                          const std::vector<EffectRarity>& rarities, bool isFirstEffect) const {
    const float low = equipRarityMinMul.at(ToIndex(rarity));
    const float high = equipRarityMaxMul.at(ToIndex(rarity));
    for (std::size_t i = 0; i < config.baseEquipEffects.size(); ++i) {
        // The upper bound is exclusive: shares of 0.5 to 0.75 draw 50 to 74, so a drawn roll stays
        // below the maximum.
        const int percent = i < muls.size() ? muls[i] : Random::Range(Percent(low), Percent(high));
        base.push_back(BaseEffect(config.baseEquipEffects[i], high, percent));
    }

    const std::vector<EquipEffectType> chosen = types ? *types : DrawExtraTypes(config, rarity, isFirstEffect);
    // The count is also held to the number of extra effects in the config, so a longer list of
    // given types is cut short.
    for (std::size_t i = 0; i < std::min(chosen.size(), config.extraEquipEffects.size()); ++i) {
        const float value = GetIndexInEquipEffectTypes(chosen[i], config.extraEquipEffects).maxCount;
        const EffectRarity effectRarity = i < rarities.size() ? rarities[i] : GetRandomEffectRarity();
        const int percent = Percent(effectRarityMul.at(ToIndex(effectRarity)));
        // A table value of 40 with a high of 1.5 and a share of 0.5 gives 1.5 * 20 = 30 out of 60.
        extra.push_back(Rounded(effectRarity, chosen[i], high * (value * Share(percent)), high * value, percent));
    }
}

// Shuffles the config's types and keeps as many as the drawn count, so no type of the config is
// picked twice.
std::vector<EquipEffectType> EquipCtrl::DrawExtraTypes(const EquipConfig& config, EquipRarity rarity,
                                                       bool isFirstEffect) const {
    std::vector<EquipEffectType> types;
    for (const EquipEffect& pattern : config.extraEquipEffects) types.push_back(pattern.equipEffectType);
    Corvane::Utility::Random::DisorderList(types);
    const bool isHeld = config.equipPartType == EquipPartType::weapon || config.equipPartType == EquipPartType::deputy;
    // Must come before the cut below: with Hit in front, a new weapon or deputy that has it in its
    // config gets it whenever at least one effect is drawn. The other types keep their shuffled
    // order.
    if (isFirstEffect && isHeld)
        std::ranges::stable_partition(types, [](EquipEffectType type) { return type == EquipEffectType::Hit; });
    types.resize(std::min<std::size_t>(types.size(), GetRandomIndex(GetTarget(rarity).countMuls)));
    return types;
}

EquipPtr EquipCtrl::GetFirstEquips(const std::string& key) const {
    const EquipConfig* config = ConfigOrLog(*this, key);
    if (!config) return nullptr;
    const EquipPtr equip = BlankEquip(*config, kFirstEquipRarity);
    GetFirstEquipData(*equip, *config);
    return equip;
}

// Appends to the lists of the given equipment, so they should be empty. Every extra effect of the
// config is granted, with no count drawn.
void EquipCtrl::GetFirstEquipData(EquipData& equip, const EquipConfig& config) {
    constexpr float high = equipRarityMaxMul[ToIndex(kFirstEquipRarity)];
    constexpr float extraShare = effectRarityMul[ToIndex(kFirstEffectRarity)];
    equip.equipRarity = kFirstEquipRarity;
    for (const EquipEffect& pattern : config.baseEquipEffects) {
        // Cut to a whole percentage: a high of 0.5 would give 47, from 47.5.
        equip.baseEquipEffects.push_back(BaseEffect(pattern, high, static_cast<int>(high * kFirstRollPercent)));
    }
    for (const EquipEffect& pattern : config.extraEquipEffects) {
        equip.extraEquipEffects.push_back(Rounded(kFirstEffectRarity, pattern.equipEffectType,
                                                  high * (pattern.maxCount * extraShare), high * pattern.maxCount,
                                                  Percent(extraShare)));
    }
}

// The base effects are rolled only because the shared method needs somewhere to put them, and are
// then dropped. Hit gets no preference here. An unknown key throws.
std::vector<EquipEffect> EquipCtrl::RollExtraEffects(const std::string& key, EquipRarity rarity,
                                                     const std::vector<EffectRarity>& rarities) const {
    std::vector<EquipEffect> base;
    std::vector<EquipEffect> extra;
    GetRandomEquipEquipEffect(allEquips_Name.at(key), rarity, base, extra, {}, std::nullopt, rarities, false);
    return extra;
}

std::vector<EquipEffect> EquipCtrl::GetRecastEquipConfig(const std::string& key, EquipRarity rarity) const {
    if (rarity <= EquipRarity::ordinary) return {};
    const std::vector<float>& counts = GetTarget(rarity).countMuls;
    // Guards the loop below, which repeats until an effect comes. It would never end if the config
    // had no extra effects, or if the first total were 1, since each draw would then give a count
    // of 0.
    const bool canRollAny = !allEquips_Name.at(key).extraEquipEffects.empty() && !counts.empty() && counts.front() < 1;
    std::vector<EquipEffect> effects;
    while (canRollAny && effects.empty()) effects = RollExtraEffects(key, rarity, {});
    return effects;
}

std::vector<EquipEffect> EquipCtrl::GetFirstRecastEquipConfig(const std::string& key, EquipRarity rarity) const {
    // Only the first effect has its rarity fixed. Any after it draw their own.
    return RollExtraEffects(key, rarity, {EffectRarity::S});
}
