/*
 * Checks the pay for time away by moving the clock before a start or by pausing a running game,
 * and then looking for the panel, its time and the coins. Lives that end during loading or on the
 * open panel show that the time is neither lost nor paid twice. The expected coins come from the
 * model's own quick battle reward.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "tests/journeys/fight/Fights.h"

namespace {

using namespace fights;
using namespace test;

constexpr int kHour = 3600;
constexpr int kStartingCoins = 200'000;

// What fighting on the map before the player's pays in coins, which are not left to chance.
int CoinsFor(float seconds) {
    int recycled = 0;
    for (const BagItemData& item : Model().GetQuickBattleReward(11, seconds, recycled)) {
        if (item.itemType == ItemType::coin) return item.Count();
    }
    return 0;
}

TEST(OfflineReward, ALongAbsencePaysForTwelveHoursAndThenTheSignInOpens) {
    Game game;
    game.Prepare(MidPlayer, At(12, 1));
    game.MoveClock(20 * kHour);
    game.Start();
    WaitFor("OutLineRewardPanel");
    RunSeconds(5);
    EXPECT_EQ(TextOf("OutLineRewardPanel/away"), "12:00:00");
    EXPECT_FALSE(FindVisible("SignPanel"));
    game.Shot("offline");
    const int coins = game.Player().coin;
    Tap("OutLineRewardPanel/collectBtn");
    // The absence of 20 hours is cut to 12, which is 43200 s. The coins are those of 12960 s of
    // fighting, 0.3 of that time.
    EXPECT_EQ(game.Player().coin, coins + CoinsFor(12960));
    EXPECT_EQ(BaseGameCtrl::Instance()->outLineTime, 0);
    WaitFor("SignPanel");
}

TEST(OfflineReward, ItTakesFiveMinutesAndIsOfferedOnce) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    // Five minutes are 300 s, so 298 falls just short and 301 is enough. The later pause of 10 s
    // must not open a second panel.
    game.Pause(298);
    RunSeconds(1);
    EXPECT_FALSE(FindVisible("OutLineRewardPanel"));
    game.Pause(301);
    WaitFor("OutLineRewardPanel");
    game.Pause(10);
    RunSeconds(1);
    EXPECT_EQ(AllVisible("OutLineRewardPanel").size(), 1u);
}

TEST(OfflineReward, ASecondServerTimeDuringLoadingTakesNothingAway) {
    Game game;
    game.Prepare(MidPlayer, At(12, 1));
    game.MoveClock(kHour);
    game.Launch();
    ASSERT_TRUE(RunUntil([] { return BaseGameCtrl::Instance()->outLineTime >= kHour; }));
    // The time away is known but no fight exists yet, so the second server time arrives in the
    // midst of loading.
    ASSERT_FALSE(Model().mainFight);
    BaseGameCtrl::Instance()->StartGameTime(game.Now());
    game.AwaitGameScene();
    WaitFor("OutLineRewardPanel");
}

TEST(OfflineReward, QuittingDuringLoadingKeepsTheTimeAway) {
    Game game;
    game.Prepare(MidPlayer, At(12, 1));
    game.MoveClock(kHour);
    game.EarlierLife([&] {
        game.Launch();
        ASSERT_TRUE(RunUntil([] { return BaseGameCtrl::Instance()->outLineTime >= kHour; }));
    });
    game.Start();
    WaitFor("OutLineRewardPanel");
    EXPECT_TRUE(TextOf("OutLineRewardPanel/away").starts_with("01:00:"));
}

TEST(OfflineReward, QuittingOnThePanelPaysItOnce) {
    Game game;
    game.Prepare(MidPlayer, At(12, 1));
    game.MoveClock(12 * kHour + 60);
    game.EarlierLife([&] {
        game.Start();
        WaitFor("OutLineRewardPanel");
    });
    game.Start();
    RunFrames(5);
    EXPECT_FALSE(FindVisible("OutLineRewardPanel"));
    // The panel was never collected in the first life, yet its coins are there in the second.
    EXPECT_EQ(game.Player().coin, kStartingCoins + CoinsFor(12960));
}

}  // namespace
