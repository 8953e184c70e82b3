/*
 * Runs the player's days: a round of chores, a spell of watching the fight, and a night away once
 * the day's hours are used up. The helpers share one Hands and one Diary, and the diary's clock
 * decides when to sleep and when to stop.
 */
#include "tests/player/TestPlayer.h"

#include <algorithm>

#include "tests/player/Party.h"

namespace player {
namespace {

constexpr int kPlayedEachDay = 3 * 3600;
constexpr int kAwayEachNight = 24 * 3600 - kPlayedEachDay;
// A newcomer looks in often, an old hand seldom.
constexpr int kSecondsWatchedPerMap = 15;
constexpr int kMostSecondsWatched = 150;
constexpr int kFewFreePlaces = 8;

}  // namespace

void TestPlayer::Play(int lastMap, int seconds) {
    hands.FollowGuide();
    for (int bedtime = kPlayedEachDay; Map() <= lastMap && diary.Now() < seconds;) {
        DoTheRounds();
        hands.Open("fight");
        // 60 seconds on map 4, and 150 from map 10 on.
        hands.Idle(std::min(Map() * kSecondsWatchedPerMap, kMostSecondsWatched));
        if (diary.Now() < bedtime) continue;
        diary.SleepThrough(kAwayEachNight);
        hands.ClearScreen();
        bedtime += kPlayedEachDay;
    }
}

void TestPlayer::DoTheRounds() {
    trainer.UnlockHeroes();
    if (style == Style::Keen) {
        LookAfterParty();
        challenger.ChallengePassedMap();
        challenger.ClimbLadder();
    }
    challenger.RetryBoss();
}

void TestPlayer::LookAfterParty() {
    shopper.TakeFreeBonuses();
    shopper.WatchCurrencyAdverts();
    shopper.TakeQuickBattles();
    outfitter.WearUpgrades();
    outfitter.MakeRoom(kFewFreePlaces);
    shopper.ExtendBag();
    shopper.VisitMarket();
    shopper.DrawCards();
    // Puts on what the cards brought. Strengthening comes last, so skills are paid for before the
    // anvil.
    outfitter.WearUpgrades();
    trainer.RaiseCloaks();
    trainer.RaiseSkills();
    trainer.Strengthen();
}

}  // namespace player
