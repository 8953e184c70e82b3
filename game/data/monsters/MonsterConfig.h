#pragma once

#include <string>
#include <vector>

#include "game/data/GameEnums.h"

// The monster of one stage (small level) of one map (big level), both counted from 1. Its probabilities are running
// sums that end in 1.
struct MonsterConfig {
    int bigLevel = 0;
    int smallLevel = 0;
    std::string name;
    std::string skeletonName;
    std::string spinSkinName;
    MonsterType monsterType{};
    int refreshTime = 0;
    DamageType damageType{};
    int monsterLevel = 0;
    int hp = 0;
    int attack = 0;
    // Seconds between attacks.
    float attackSpeed = 0;
    float gemProbability = 0;
    int gemLevel = 0;
    // By the number of dropped pieces.
    std::vector<float> equipProbability_Num;
    std::vector<std::string> equipNames;
    // By the entries of equipNames.
    std::vector<float> equipProbability_Name;
    // By rarity, for equipment that cannot and that can be mythic.
    std::vector<float> equipProbability_Quality_NoMythic;
    std::vector<float> equipProbability_Quality_HadMythic;
    // The skills whose shards it drops.
    std::vector<int> skillDebris;
    int coin = 0;
    int exp = 0;
    std::vector<int> skills;
};
