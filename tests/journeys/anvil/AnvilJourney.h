#pragma once

#include <gmock/gmock.h>

#include "framework/core/TextFormat.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/harness/Game.h"

// What the journeys through the anvil and the artifact share.
namespace anvil {

// Taps a button of the bottom bar, and waits for the page to slide in.
inline void OpenPage(std::string_view button) {
    test::Tap(button);
    test::RunSeconds(1);
}

// The newest toast.
inline std::string Toast() {
    return test::TextOf("MyAlert");
}

inline RoleUseData& SoldierIn(DataManager& data) {
    return *data.curRoleDataDic.at(RoleType::Soldier);
}

inline const RoleData& Statistics(RoleType hero = RoleType::Soldier) {
    return *GameModel::Instance().GetRoleData(hero);
}

// The Soldier's first sword: tier 1, level 1.
inline EquipPtr Sword(EquipRarity rarity) {
    return EquipCtrl::Instance().GetNewEquip("tbk00wq1", rarity);
}

}  // namespace anvil
