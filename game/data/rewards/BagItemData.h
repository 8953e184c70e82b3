#pragma once

#include <variant>

#include "game/data/equipment/EquipData.h"
#include "game/data/skills/SkillDebrisData.h"

// The payload of an experience item.
struct FightExpLog {
    // The experience is granted twice.
    bool isDouble = false;
    int baseExpValue = 0;
};

// Any reward or bag item: `BagItemData{ItemType::coin, 500}`, `BagItemData{ItemType::equip, equip}`. Kinds without a
// record of their own carry a count. Asking for the payload of another kind throws.
struct BagItemData {
    ItemType itemType{};
    std::variant<std::monostate, int, EquipPtr, GemData, SkillDebrisData, FightExpLog> itemData;

    int Count() const { return std::get<int>(itemData); }
    const EquipPtr& Equip() const { return std::get<EquipPtr>(itemData); }
    const GemData& Gem() const { return std::get<GemData>(itemData); }
    const SkillDebrisData& Debris() const { return std::get<SkillDebrisData>(itemData); }
    const FightExpLog& Exp() const { return std::get<FightExpLog>(itemData); }
};
