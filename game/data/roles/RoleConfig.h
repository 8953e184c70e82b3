#pragma once

#include <string>
#include <vector>

#include "game/data/equipment/EquipData.h"

// The base statistics of one hero, and how they grow with its level.
struct RoleConfig {
    std::string roleName;
    RoleType roleType{};
    // Entry n is the experience that level n + 1 needs for the next.
    std::vector<int> exps;
    int baseHP = 0;
    int baseHpGrow_Cardinal = 0;
    float baseHpGrow_Bottom = 0;
    int basePhysicalAttack = 0;
    int physicalAttackUp = 0;
    int baseSpellAttack = 0;
    int spellAttackUp = 0;
    // Seconds between attacks, before haste.
    float attackSpeed = 0;
    float criticalChance = 0;
    int hitRate = 0;
    int haste = 0;
    int dodge = 0;
    int physicalDefense = 0;
    int spellDefense = 0;
    // A share of the maximum hit points.
    float hpRegen = 0;
};

// A look of a hero, and the bonus that it gives while worn.
struct RoleSkin {
    RoleType roleType{};
    int skinIndex = 0;
    // The skin's name in the hero's skeleton.
    std::string skinName;
    EquipEffect skinAddEffect;
};
