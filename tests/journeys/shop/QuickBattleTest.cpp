/*
 * Plays the quick-battle panel through the real screen, from the strike button to the reward
 * pop-up, and checks balances, the daily count and the "fast" records. One test needs no running
 * game, as it asks the panel class for its limits. The journeys start with a held fight, so a rise
 * in coins comes from the panel.
 */
#include "framework/core/TextFormat.h"
#include "screens/main/quickbattle/QuickBattlePanel.h"
#include "tests/journeys/shop/Shopping.h"

using namespace test;
using namespace test::shopping;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

void Collect() {
    Tap(WaitFor("QuickBattleRewardPanel/collectBtn"));
    ASSERT_TRUE(RunUntil([] { return !FindVisible("QuickBattleRewardPanel"); }));
}

TEST(QuickBattle, TheDailyMaximumGrowsWithTheMap) {
    // The pairs stand on both sides of each step: map 6 gives 0 battles and map 7 gives 2, 9 and
    // 10 part 2 from 3, 15 and 16 part 3 from 5.
    for (const auto& [map, battles] : {std::pair{6, 0}, {7, 2}, {9, 2}, {10, 3}, {15, 3}, {16, 5}, {18, 5}, {19, 7}}) {
        EXPECT_EQ(QuickBattlePanel::DailyMaximum(map), battles) << map;
    }
}

TEST(QuickBattle, TheFirstIsFreeAndTheOthersCostAdvertsUpToTheLimit) {
    Game game;
    StartQuietly(game, MidPlayer);
    TapAndSettle("strikeBtn");
    EXPECT_EQ(TextOf("QuickBattlePanel/countText"), "Remaining chances todat: 3/3");
    Game::Shot("quick-free");

    TapAndSettle("QuickBattlePanel/collectBtn");
    // The balance must still be the starting one while the reward pop-up is open; it rises once
    // the pop-up is collected.
    EXPECT_EQ(Game::Player().coin, 200'000);
    Collect();
    EXPECT_GT(Game::Player().coin, 200'000);
    EXPECT_THAT(game.Records("fast"),
                ElementsAre(Format("cost_1|coin_{0}|diamond_{1}|", Game::Player().coin, Game::Player().diamond)));
    Game::Shot("quick-advert");

    // Three chances less the free one leave two adverts.
    for (int advert = 0; advert < 2; ++advert) {
        EXPECT_TRUE(FindVisible("QuickBattlePanel/collectBtn/advert"));
        WatchAdvert("QuickBattlePanel/collectBtn");
        Collect();
    }
    Game::Shot("quick-used-up");
    EXPECT_EQ(TextOf("QuickBattlePanel/countText"), "Remaining chances todat: 0/3");
    EXPECT_TRUE(FindVisible("QuickBattlePanel/usedUp"));
    // The button stays visible when the chances are gone, so the tap goes to its place on the
    // canvas, and no advert may open.
    TapAt(Visible("QuickBattlePanel/collectBtn")->CanvasPosition());
    RunSeconds(1);
    EXPECT_FALSE(FindVisible("HouseAdvert"));
    EXPECT_THAT(game.Records("fast"), ElementsAre(testing::_, StartsWith("cost_2|"), StartsWith("cost_3|")));
}

// The first life ends with the reward pop-up uncollected. The next start must find the coins paid,
// one battle counted and one record.
TEST(QuickBattle, QuittingBeforeTheCollectPaysAndCountsItOnce) {
    Game game;
    game.EarlierLife([&] {
        StartQuietly(game, MidPlayer);
        TapAndSettle("strikeBtn");
        TapAndSettle("QuickBattlePanel/collectBtn");
    });
    game.Start();
    EXPECT_GT(Game::Player().coin, 200'000);
    EXPECT_EQ(Game::Local().quickBattleCount, 1);
    EXPECT_THAT(game.Records("fast"), ElementsAre(StartsWith("cost_1|")));
}

}  // namespace
