#pragma once

#include <functional>
#include <vector>

#include "game/data/equipment/EquipData.h"

// The order that the sort button gives the bag.
namespace BagOrder {

// What can be worn comes first; then, each rising, by tier, level, part, name, rarity and score.
void SortEquips(std::vector<EquipPtr>& equips, DamageType scoredFor,
                const std::function<bool(const EquipData&)>& canWear);
// By type, then by level.
void SortGems(std::vector<GemData>& gems);

}  // namespace BagOrder
