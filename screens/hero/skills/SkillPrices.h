#pragma once

#include "game/data/GameEnums.h"

// What the player can afford of the heroes' skills.
namespace SkillPrices {

int OwnedShards(int skillId);
// Whether he has the coins and the shards for the next level of one of this hero's skills.
bool CanRaiseAnySkill(RoleType hero);

}  // namespace SkillPrices
