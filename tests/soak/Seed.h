#pragma once

#include <cstdint>

namespace soak {

// The seed of the running test, made of its name and the number in BRASKLET_SEED. It also seeds the game, and prints
// the command that repeats the run.
std::uint64_t AnnounceSeed();

}  // namespace soak
