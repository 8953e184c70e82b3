#pragma once

#include <span>

#include "tests/harness/Players.h"

namespace soak {

struct Save {
    const char* name;
    test::Player player;
};

// The ready-made saves, and two at the edges: one who has ignored the guide, and one about to win the game with
// full purses.
std::span<const Save> Saves();

// Has done the guide's first step and the anvil's, and no other. His party loses its fights, so that the help after a
// defeat comes up over the other steps.
void GuidedLoser(DataManager& data, DateTime now);

// Throws when the game has had to set a file of its data folder aside.
void CheckNothingDamaged();

}  // namespace soak
