/*
 * Decides when the simulated player takes up a fight, and carries it out through Hands. Each
 * public method first checks the save and the map and returns without a tap when the fight is not
 * due. Ladder and map fights are then sat through until the game leaves their mode, whereas the
 * retry of a map's boss returns once its button is pressed. The scores, times and maps remembered
 * between calls keep him from repeating a hopeless fight at once.
 */
#include "tests/player/Challenger.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/battle/boss/BossItem.h"
#include "tests/player/Diary.h"
#include "tests/player/Hands.h"
#include "tests/player/Party.h"

namespace player {
namespace {

constexpr int kSecondsBetweenTries = 360;
constexpr float kNoticeablyStronger = 1.03f;

constexpr int kLadderMap = 7;
constexpr int kRungsAtATime = 6;
constexpr int kBossesInGroup = 12;
// The first map on which the door out of each group is open.
constexpr std::array kDoorMaps{10, 16};

constexpr int kChallengeMap = 3;
constexpr int kMapsInFirstTab = 21;

bool IsBeaten(int rung) {
    return Local().bigBossStatus.at(rung) == static_cast<int>(BossItem::BossStatu::Unlock_Over);
}

bool Fighting(GameStatu mode) {
    return Model().gameStatu == mode;
}

}  // namespace

void Challenger::RetryBoss() {
    // After a try at score 1000 he needs more than 1030, or 360 seconds of play. The remembered
    // score starts at 0, so the first failure is retried without a wait.
    const bool stronger =
        static_cast<float>(Model().roleScore()) > static_cast<float>(scoreAtLastTry) * kNoticeablyStronger;
    if (Save().isBossFail == 0 || (!stronger && diary.Now() - lastTry < kSecondsBetweenTries)) return;
    lastTry = diary.Now();
    scoreAtLastTry = Model().roleScore();
    hands.Open("fight");
    hands.Press("toBossBtn");
}

void Challenger::ClimbLadder() {
    // Leaving would throw away the fight against the map's boss.
    if (Map() < kLadderMap || Model().IsBossFight()) return;
    const int shardsBefore = ShardsHeld();
    // Opening a box or a door uses up one of the six turns too, since TakeRung gives true for it.
    for (int rung = 0; rung < kRungsAtATime && TakeRung(); ++rung) hands.ClearScreen();
    diary.ladderShards += ShardsHeld() - shardsBefore;
}

bool Challenger::TakeRung() {
    const int group = Local().playerBossBoxIndex;
    const bool boxTaken = Local().hadBigBossBoxRewards.at(group) == 1;
    // Group 0 is left from map 10 and group 1 from map 16. Later groups have no door, so a taken
    // box ends the ladder there.
    const bool doorOpen = group < std::ssize(kDoorMaps) && Map() >= kDoorMaps.at(group);
    if (Map() == mapOfLadderDefeat || (boxTaken && !doorOpen)) return false;

    // Group 1 begins at rung 12. With three of its bosses beaten, position is 3 and the button is
    // boss4.
    const int first = group * kBossesInGroup;
    int position = 0;
    while (position < kBossesInGroup && IsBeaten(first + position)) ++position;
    hands.Open("boss");
    if (position == kBossesInGroup) {
        hands.Press(boxTaken ? "doorBtn" : "boxBtn");
        return true;
    }
    // On the first visit the guide has begun the fight.
    if (!Fighting(GameStatu::bossGame)) hands.Press(fmt::format("boss{}/clickBtn", position + 1));
    hands.IdleWhile([] { return Fighting(GameStatu::bossGame); });
    // A rung still unbeaten after the fight means defeat. The next call then gives false until the
    // map changes.
    if (!IsBeaten(first + position)) mapOfLadderDefeat = Map();
    return true;
}

void Challenger::ChallengePassedMap() {
    if (Map() < kChallengeMap || Save().isBossFail == 0) return;
    const int passed = Map() - 1;
    // The counts start at index 0 for map 1, so passed map 7 is read at index 6. Tickets matter
    // once the free tries are gone.
    if (Local().levelFreeCount.at(passed - 1) == 0 && Save().tickets < GameModel::GetLevelTickets(passed)) return;
    hands.Open("fight");
    hands.Press("startPlayBtn");
    // On the first visit the guide has chosen the map.
    if (!Fighting(GameStatu::challengeGame)) {
        if (passed > kMapsInFirstTab) hands.Press("SelectMapPanel/bigBtn");
        hands.Press("SelectMapPanel/content/row[0]/startBtn");
    }
    hands.IdleWhile([] { return Fighting(GameStatu::challengeGame); });
}

}  // namespace player
