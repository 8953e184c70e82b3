#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/core/TextFormat.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"
#include "tests/harness/Gear.h"

// What the tests of the hero page share: the journeys of the heroes, of the bag and of the anvil, and the tools.
namespace test {

inline void OpenHeroPage() {
    TapAndSettle("BottomBar/heroBtn");
}

inline const RoleData& HeroStats(RoleType hero = RoleType::Soldier) {
    return *GameModel::Instance().GetRoleData(hero);
}

}  // namespace test
