#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/core/TextFormat.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/harness/Dialogs.h"
#include "tests/harness/Game.h"
#include "tests/journeys/Gear.h"

// What the journeys on the hero page share: those of the heroes, of the bag and of the anvil.
namespace test {

inline void OpenHeroPage() {
    TapAndSettle("BottomBar/heroBtn");
}

inline const RoleData& HeroStats(RoleType hero = RoleType::Soldier) {
    return *GameModel::Instance().GetRoleData(hero);
}

}  // namespace test
