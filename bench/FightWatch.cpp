/*
 * Keeps a measured fight going by closing pop-ups, and throws when the front monster has stayed
 * the same for too long.
 */
#include "bench/FightWatch.h"

#include <stdexcept>

#include "engine/core/Clock.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/GameModel.h"
#include "tests/support/Screen.h"

namespace bench {
namespace {

constexpr double kSecondsBetweenLooks = 1;
constexpr double kLongestFightSeconds = 300;

}  // namespace

// `lastNewMonster` can copy `lastLook` because that member is declared, and so initialised, first.
FightWatch::FightWatch() : lastLook(Clock::RealTime()), lastNewMonster(lastLook) {}

void FightWatch::Attend() {
    const double now = Clock::RealTime();
    if (now - lastLook < kSecondsBetweenLooks) return;
    lastLook = now;
    if (const Ref<Node> close = test::FindVisible("closeBtn"); close && test::CanTap(close)) test::Tap(close);

    const auto& monsters = GameModel::Instance().monsterList;
    if (!monsters.empty() && monsters.front() != monster) {
        monster = monsters.front();
        lastNewMonster = now;
    }
    // An empty monster list does not reset this time, so a fight that never begins also ends here
    // after 300 seconds.
    if (now - lastNewMonster > kLongestFightSeconds) throw std::runtime_error("the fighting has stopped");
}

}  // namespace bench
