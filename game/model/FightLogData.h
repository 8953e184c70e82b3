#pragma once

#include <memory>
#include <variant>

#include "game/data/rewards/BagItemData.h"
#include "game/model/FightEnums.h"

class RoleData;

// What a line of the fight log is about. Its MyLogType says which: the experience, the hero who gained a level, the
// equipment, the gem or the shards.
using FightLogData = std::variant<FightExpLog, std::shared_ptr<RoleData>, EquipPtr, GemData, SkillDebrisData>;
