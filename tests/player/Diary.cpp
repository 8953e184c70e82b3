/*
 * Turns regular glances at the running game into the figures by which a playthrough is judged.
 * Observe notices a change of monster, closes the old fight and opens the next, and records each
 * map that has fallen. It has to be called often, since a fight is measured between the glances at
 * its start and end. Time slept through is subtracted, so durations count play alone.
 */
#include "tests/player/Diary.h"

#include <fmt/core.h>

#include <stdexcept>

#include "game/battle/unit/BaseRole.h"
#include "tests/harness/GameRun.h"
#include "tests/player/Party.h"

namespace player {
namespace {

constexpr int kEndlessFightSeconds = 300;

std::shared_ptr<const RoleData> MonsterOnField() {
    return Model().monsterList.empty() ? nullptr : Model().monsterList.front()->roleData;
}

// Over the party.
template <class Levels>
double MeanOf(Levels RoleUseData::*levels) {
    double sum = 0;
    int count = 0;
    for (const RoleType hero : Party()) {
        for (const auto& [key, level] : Hero(hero).*levels) {
            sum += level;
            ++count;
        }
    }
    return sum / count;
}

}  // namespace

Diary::Diary(test::GameRun& game) : game(game) {
    fmt::print("map   hours  minutes  tries  boss_s  level    score  strengthening  skills\n");
}

int Diary::Now() const {
    return static_cast<int>(game.Now() - DateTime::Parse(test::kStartTime).value() - secondsAway);
}

void Diary::SleepThrough(std::int64_t seconds) {
    secondsAway += seconds;
    game.Pause(seconds);
}

void Diary::Observe() {
    WatchFight();
    if (!priestJoined && Model().CheckRoleIsUnlock(RoleType::Priest)) priestJoined = Now();
    // With one fall noted the player should be on map 2, so map 3 means that the second has
    // fallen.
    if (Map() > std::ssize(falls) + 1) NoteFall();
}

void Diary::WatchFight() {
    if (const auto present = MonsterOnField(); present != monster) {
        // Comes before the tallies are read anew, so the old fight is closed with the figures last
        // seen during it.
        EndFight();
        monster = present;
    }
    for (const auto& [hero, figures] : Model().GetRoleDamageDic()) {
        tallies.at(ToIndex(hero)) = static_cast<double>(figures.first) + figures.second;
    }
    // Zero means that no fight is being timed. The wait for a monster is timed in the same way, so
    // an empty field runs into the limit as well.
    if (fightStart == 0) {
        fightStart = Now();
        talliesBefore = tallies;
        isMapBoss = Model().gameStatu == GameStatu::onHookGame && Model().IsBossFight();
    }
    if (Now() - fightStart > kEndlessFightSeconds) {
        throw std::runtime_error(monster ? "the fight against " + monster->name() + " does not end"
                                         : "no monster comes");
    }
}

void Diary::EndFight() {
    // The start is cleared even without a monster, so that the next glance begins a new timing.
    const int began = std::exchange(fightStart, 0);
    if (!monster) return;
    longestFight = std::max(longestFight, Now() - began);
    if (!isMapBoss) return;
    ++bossTries;
    lastBossFight = Now() - began;
    // Fights of an incomplete party are left out, as they would favour the heroes who joined
    // early.
    if (Party().size() < deeds.size()) return;
    for (std::size_t hero = 0; hero < deeds.size(); ++hero) deeds[hero] += tallies[hero] - talliesBefore[hero];
}

void Diary::NoteFall() {
    const int began = falls.empty() ? 0 : falls.back();
    falls.push_back(Now());
    // The tries are reset while being printed, so each row counts those of its own map.
    fmt::print("{:3} {:7.2f} {:8.1f} {:6} {:7} {:6} {:8} {:14.1f} {:7.1f}\n", falls.size(), Now() / 3600.0,
               (Now() - began) / 60.0, std::exchange(bossTries, 0), lastBossFight, Model().GetMaxRoleLevel(),
               Model().roleScore(), MeanOf(&RoleUseData::curRoleEquips_StrengthenLevel),
               MeanOf(&RoleUseData::curSkillDic));
    // Shows the row at once during a long run, even when the output goes to a file.
    std::fflush(stdout);
}

}  // namespace player
