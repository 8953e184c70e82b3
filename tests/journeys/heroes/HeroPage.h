#pragma once

#include <string_view>

#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "tests/harness/Game.h"

// Steps that the journeys on the hero page share.
namespace test {

// Taps, and waits out the slide or the pop-in that follows.
inline void TapAndSettle(std::string_view path) {
    Tap(path);
    RunSeconds(0.7f);
}

inline void OpenHeroPage() {
    TapAndSettle("BottomBar/heroBtn");
}

inline RoleUseData& SavedHero(DataManager& data, RoleType hero = RoleType::Soldier) {
    return *data.curRoleDataDic.at(hero);
}

inline const RoleData& HeroStats(RoleType hero = RoleType::Soldier) {
    return *GameModel::Instance().GetRoleData(hero);
}

}  // namespace test
