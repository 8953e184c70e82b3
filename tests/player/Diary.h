#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/StaticData.h"

class RoleData;

namespace test {
class GameRun;
}

namespace player {

// Watches a playthrough and notes what its pace is judged by. Times are seconds of play, without the nights away.
class Diary {
public:
    explicit Diary(test::GameRun& game);

    // Called about once a second. Prints a line of the curve when a map has fallen, and throws in an endless fight.
    void Observe();
    void SleepThrough(std::int64_t seconds);
    int Now() const;

    // When each map fell.
    std::vector<int> falls;
    std::optional<int> priestJoined;
    int longestFight = 0;
    // By hero: damage and healing in the fights against map bosses since the party has been complete.
    std::array<double, StaticData::maxRoleCount> deeds{};
    int ladderShards = 0;

private:
    void WatchFight();
    void EndFight();
    void NoteFall();

    test::GameRun& game;
    std::int64_t secondsAway = 0;
    std::shared_ptr<const RoleData> monster;
    bool isMapBoss = false;
    int fightStart = 0;
    // The statistics panel's figures, when the fight began and when last seen.
    std::array<double, StaticData::maxRoleCount> talliesBefore{};
    std::array<double, StaticData::maxRoleCount> tallies{};
    int bossTries = 0;
    int lastBossFight = 0;
};

}  // namespace player
