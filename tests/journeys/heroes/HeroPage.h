#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/core/TextFormat.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"

// What the journeys on the hero page share: those of the heroes, of the bag and of the anvil.
namespace test {

// The Soldier's first sword: tier 1, level 1.
inline constexpr const char* kSword = "tbk00wq1";

inline void OpenHeroPage() {
    TapAndSettle("BottomBar/heroBtn");
}

// The newest toast.
inline std::string Toast() {
    return TextOf("MyAlert");
}

inline RoleUseData& SavedHero(DataManager& data, RoleType hero = RoleType::Soldier) {
    return *data.curRoleDataDic.at(hero);
}

inline const RoleData& HeroStats(RoleType hero = RoleType::Soldier) {
    return *GameModel::Instance().GetRoleData(hero);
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
