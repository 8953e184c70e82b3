#pragma once

#include <string_view>

#include "game/data/monsters/MonsterConfig.h"
#include "game/model/GameModel.h"
#include "tests/harness/Game.h"
#include "tests/support/Frames.h"

// Steers the fights of a running game, so that a journey does not hang on the balance of the tables.
namespace fights {

inline GameModel& Model() {
    return GameModel::Instance();
}

// Runs frames until a fight is under way, and gives its monster's row.
MonsterConfig AwaitFight();
// These await a fight, strike one side dead, and run frames until the fight is decided.
void Win();
void Lose();
// Waits for a reward pop-up, collects, and waits until it has gone.
void Collect(std::string_view panel);
// Taps a button of the bottom bar and lets the pages slide.
void GoTo(std::string_view button);
// A save edit that puts the player at that stage.
test::SaveEdit At(int map, int stage);

}  // namespace fights
