#pragma once

#include "game/data/saves/DataManager.h"
#include "tests/harness/GameRun.h"
#include "tests/support/Screen.h"
#include "tests/support/Test.h"

namespace test {

// The whole game for a GoogleTest journey; see docs/testing.md.
class Game : public GameRun {
public:
    using GameRun::GameRun;

    // Services are singletons, so a process holds one life of the game. This runs an earlier one in a child process on
    // the same data folder: `life` starts the game and plays, and then the game quits. Its failures fail the test.
    void EarlierLife(const std::function<void()>& life);
    // The same, but it ends without quitting, as in a power cut.
    void CrashedLife(const std::function<void()>& life);

    // The running game's state.
    static DataManager& Data();
    static PlayerData& Player() { return Data().playerData; }
    static LocalData& Local() { return Data().localData; }

    // Saves the screen as "<name>.png" in the folder that BRASKLET_SHOTS names. Without that variable it only draws.
    static void Shot(std::string_view name);
};

}  // namespace test
