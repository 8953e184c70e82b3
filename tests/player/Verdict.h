#pragma once

#include "tests/player/TestPlayer.h"

namespace player {

inline constexpr int kLongestGameSeconds = 50 * 3600;

// Prints each measure of the intended pace (docs/tables.md) that a game up to that map shows, beside its bar. False
// when one is missed.
bool Judge(const Diary& diary, Style style, int lastMap);

}  // namespace player
