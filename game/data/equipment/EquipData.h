#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/GameEnums.h"

BOOST_DEFINE_ENUM_CLASS(GemType, CriticalStrike, Hit, SpellAttack, Haste, PhysicalAttack, Hp)
BOOST_DEFINE_ENUM_CLASS(EquipType, Spell_Item, Physical_Item, Soldiers_Suit, Assassin_Suit, Mage_Suit, Hunter_Suit,
                        Priest_Suit)

// What an equipment, a gem, a suit bonus or a skin adds to one statistic.
struct EquipEffect {
    EffectRarity effectRarity{};
    EquipEffectType equipEffectType{};
    float addCount = 0;
    // In a configuration the table's value; in an equipment the most that its rarity can roll.
    float maxCount = 0;
    // The rolled percentage behind addCount.
    int mul = 0;

    bool operator==(const EquipEffect&) const = default;
};

// A kind of gem, and in the bag a stack of it.
struct GemData {
    GemType gemType{};
    int gemLevel = 0;
    int hadCount = 0;
    std::string gemName;
    std::string spriteName;
    EquipEffect equipEffect;

    bool operator==(const GemData&) const = default;
};

// What every equipment of one key has in common.
struct EquipKind {
    std::string name;
    std::vector<std::string> suitTypeNames;
    // The key, and the name of the icon.
    std::string spriteName;
    EquipPartType equipPartType{};
    // Who can wear it; `none` is everyone.
    RoleType roleType{};
    EquipType equipType{};
    int useLevel = 0;
    // The tier, from 1.
    int equipStrengthLevel = 0;

    bool operator==(const EquipKind&) const = default;
};

// A row of the equipment table. Its effects are templates, with the table's value in maxCount.
struct EquipConfig : EquipKind {
    // The last is the highest.
    std::vector<EquipRarity> equipRarities;
    std::vector<EquipEffect> baseEquipEffects;
    std::vector<EquipEffect> extraEquipEffects;
};

// One equipment: worn, in the bag, on offer or dropped.
struct EquipData : EquipKind {
    EquipRarity equipRarity{};
    std::vector<GemData> gemDatas;
    std::vector<EquipEffect> baseEquipEffects;
    std::vector<EquipEffect> extraEquipEffects;

    bool operator==(const EquipData&) const = default;
};

// Equipment is changed in place and matched by identity, so it is always held like this.
using EquipPtr = std::shared_ptr<EquipData>;

// An equipment as saved: its key and its rolls, from which the table rebuilds the rest. Gems are not kept.
struct EquipSaveData {
    std::string sn;
    EquipRarity eqr{};
    // The percentage of each base effect.
    std::vector<int> muls;
    // The type and the rarity of each extra effect.
    std::vector<EquipEffectType> et;
    std::vector<EffectRarity> efr;

    bool operator==(const EquipSaveData&) const = default;
};
