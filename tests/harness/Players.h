#pragma once

#include "engine/core/DateTime.h"

class DataManager;

// Ready-made saves, built from the real tables. Each is of a player who was last seen at `now`, has had today's daily
// reset and today's sign-in panel, and so is greeted by no pop-up.
namespace test {

using Player = void (*)(DataManager& data, DateTime now);

// Prepares nothing: in a fresh data folder, the very first start.
inline constexpr Player NewPlayer = nullptr;
// Map 1. The Soldier wears the two starting items; only the first guide (noviceGuide2_3) is done.
void EarlyPlayer(DataManager& data, DateTime now);
// Map 12. Soldier, Priest and Archer at level 40 in epic gear, two skills each, 8 items in the bag; every guide is
// done. 200,000 coins, 2,000 diamonds, 500 forge stones, 10 tickets, 10 shards of each skill. The Mage waits to be
// unlocked. The party wins the stages up to the map's boss, and loses to him after about four minutes.
void MidPlayer(DataManager& data, DateTime now);
// Map 33. Five heroes at level 70 in legendary gear, every skill at level 20, 30 items in a bag of 48; every guide is
// done. 50,000,000 coins, 50,000 diamonds, 20,000 forge stones, 50 tickets, 200 shards of each skill.
void LatePlayer(DataManager& data, DateTime now);

}  // namespace test
