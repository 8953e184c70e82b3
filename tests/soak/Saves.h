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

// Throws when the game has had to set a file of its data folder aside.
void CheckNothingDamaged();

}  // namespace soak
