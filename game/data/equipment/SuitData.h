#pragma once

#include <string>
#include <vector>

#include "game/data/equipment/EquipData.h"

BOOST_DEFINE_ENUM_CLASS(SuitEffectType, basicAttribute, skillEffect)
BOOST_DEFINE_ENUM_CLASS(Suit_SkillType, addSkillDamage, lessSkillCD, addSkillBUffTime)

// What a suit does for one skill.
struct Suit_Skill {
    Suit_SkillType suit_SkillType{};
    int skillId = 0;
    float value = 0;
};

// One bonus of a suit. effectType says whether equipEffect or suit_Skill holds it.
struct SuitBase_One {
    // The pieces that must be worn.
    int needCount = 0;
    SuitEffectType effectType{};
    EquipEffect equipEffect;
    Suit_Skill suit_Skill;
    std::string skilldescribe;
};

// A set of equipment that gives bonuses when worn together.
struct SuitData {
    std::string suitName;
    // The display names of its pieces.
    std::vector<std::string> allEquipNames;
    std::vector<SuitBase_One> suitBase_Ones;
};
