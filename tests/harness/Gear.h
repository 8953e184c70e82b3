#pragma once

#include <vector>

#include "game/data/equipment/EquipCtrl.h"
#include "tests/harness/Game.h"

// Short ways to what the heroes wear and the bag holds.
namespace test {

// The Soldier's first sword: tier 1, level 1.
inline constexpr const char* kSword = "tbk00wq1";

inline RoleUseData& SavedHero(DataManager& data, RoleType hero = RoleType::Soldier) {
    return *data.curRoleDataDic.at(hero);
}

// What the Soldier wears there.
inline EquipPtr& Worn(DataManager& data, EquipPartType part) {
    return SavedHero(data).curRoleEquips_Base.at(part);
}

inline std::vector<EquipPtr>& Bag() {
    return Game::Data().bagEquipData;
}

inline EquipPtr Make(const char* key, EquipRarity rarity = EquipRarity::ordinary) {
    return EquipCtrl::Instance().GetNewEquip(key, rarity);
}

}  // namespace test
