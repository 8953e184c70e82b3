/*
 * Answers lookups in the equipment tables, turns weights into running sums for random draws, and
 * makes blank or copied equipment and gems. Equipment lookups hand out pointers into the tables of
 * the one shared instance, which the caller does not own. Copies are new objects, so changing one
 * leaves its source alone.
 */
#include "game/data/equipment/EquipCtrl.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Console.h"

namespace {

EquipEffectType EffectTypeOf(GemType gemType) {
    switch (gemType) {
        case GemType::CriticalStrike: return EquipEffectType::CriticalStrike;
        case GemType::Hit: return EquipEffectType::Hit;
        case GemType::SpellAttack: return EquipEffectType::SpellAttack;
        case GemType::Haste: return EquipEffectType::Haste;
        case GemType::PhysicalAttack: return EquipEffectType::PhysicalAttack;
        case GemType::Hp: return EquipEffectType::Hp;
    }
    return EquipEffectType::none;
}

// Compares addresses, not contents, so the lists must point at the entries of allEquips_Name
// themselves. An unknown key arrives here as null and matches no entry.
bool Holds(const std::vector<const EquipConfig*>& configs, const EquipConfig* config) {
    return std::ranges::find(configs, config) != configs.end();
}

}  // namespace

const EquipCtrl& EquipCtrl::Instance() {
    static EquipCtrl instance;
    return instance;
}

const EquipConfig* EquipCtrl::GetTargetEquipConfig(const std::string& key) const {
    const auto found = allEquips_Name.find(key);
    return found == allEquips_Name.end() ? nullptr : &found->second;
}

bool EquipCtrl::ConfigHadMythic(const std::string& key) const {
    return Holds(mythicEquips, GetTargetEquipConfig(key));
}

bool EquipCtrl::CheckIsMythicEquips_Single(const std::string& key) const {
    return Holds(mythicEquips_Single, GetTargetEquipConfig(key));
}

const SuitData& EquipCtrl::GetSuitEquipConfig(const std::string& suitName) const {
    // Outlives the call, so that a reference to it can be returned for an unknown name.
    static const SuitData kNoSuit;
    const auto found = suitEquips.find(suitName);
    return found == suitEquips.end() ? kNoSuit : found->second;
}

EquipEffect EquipCtrl::GetGemEffect(GemType gemType, float value) {
    return {.equipEffectType = EffectTypeOf(gemType), .addCount = value};
}

// Weights 1, 3, 4 add up to 1, 4, 8 and become 0.125, 0.5, 1. A position's chance is the gap from
// the sum before it. No weights give an empty list.
std::vector<float> EquipCtrl::GetArrayList(std::span<const float> weights) {
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const float total = sums.empty() ? 0 : sums.back();
    for (float& sum : sums) sum /= total;
    return sums;
}

std::vector<float> EquipCtrl::GetProbability(std::vector<float>& weights) {
    std::vector<float> sums = GetArrayList(weights);
    // Taken before the loop changes the weights: 1, 3, 4 become 0.125, 0.375, 0.5.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    for (float& weight : weights) weight /= total;
    return sums;
}

GemData EquipCtrl::CopyGemData(const GemData& gem) {
    GemData copy = gem;
    copy.hadCount = 1;
    return copy;
}

EquipPtr EquipCtrl::CopyEquipData(const EquipPtr& equip) {
    if (!equip) {
        Console::Warning("equipData == null");
        return nullptr;
    }
    const auto copy = std::make_shared<EquipData>(*equip);
    for (GemData& gem : copy->gemDatas) gem = CopyGemData(gem);
    return copy;
}

EquipPtr EquipCtrl::BlankEquip(const EquipConfig& config, EquipRarity rarity) {
    // The cast copies only the EquipKind part of the table row; members after the rarity start
    // from their defaults.
    return std::make_shared<EquipData>(EquipData{static_cast<const EquipKind&>(config), rarity});
}
