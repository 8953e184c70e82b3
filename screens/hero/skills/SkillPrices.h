#pragma once

#include <vector>

#include "game/data/GameEnums.h"

// What the player can afford of the heroes' skills.
namespace SkillPrices {

// The ids of the hero's skills, by slot. A price depends on the slot.
std::vector<int> SkillsBySlot(RoleType hero);
int OwnedShards(int skillId);
// Whether the player has the coins and the shards for the next level of one of this hero's skills.
bool CanRaiseAnySkill(RoleType hero, const std::vector<int>& skillsBySlot);

}  // namespace SkillPrices
