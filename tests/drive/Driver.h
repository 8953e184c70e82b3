#pragma once

#include <string_view>

#include "tests/harness/GameRun.h"

// Carries out the commands of one life of the game; docs/testing.md lists them.
class Driver {
public:
    explicit Driver(test::GameRun& game) : game(game) {}

    // Throws, saying why, when the command is unknown, malformed or fails.
    void Run(std::string_view line);
    // Launches the game, unless a command has done so.
    void Launch();
    bool RestartWanted() const { return restartWanted; }

    static test::Player PlayerNamed(std::string_view name);

private:
    class Words;

    // False for a command that is not one of theirs.
    bool Prepare(std::string_view command, Words& words);
    bool Control(std::string_view command, Words& words);
    static bool Act(std::string_view command, Words& words);
    bool Observe(std::string_view command, Words& words) const;

    test::GameRun& game;
    bool launched = false;
    bool restartWanted = false;
};
