#pragma once

#include <map>
#include <vector>

#include "game/data/roles/RoleConfig.h"

// What the player has made of one hero, in the form that the running game changes.
struct RoleUseData {
    RoleType roleType{};
    int level = 0;
    int curExp = 0;
    int curSkinIndex = 0;
    // From the table; not saved.
    std::vector<RoleSkin> roleSkins;
    // Both hold all eight slots. An empty slot holds null.
    std::map<EquipPartType, EquipPtr> curRoleEquips_Base;
    std::map<EquipPartType, int> curRoleEquips_StrengthenLevel;
    // The level by skill id. A hero's ids rise along its skill list, so this is in list order.
    std::map<int, int> curSkillDic;
};
