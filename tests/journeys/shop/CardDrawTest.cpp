/*
 * Runs the shop's card draw against small tables of its own, so that prices, odds and milestones
 * come out as round numbers. EnterShop writes those tables before it starts the game, then opens
 * the shop page. A draw costs diamonds or an advert, puts equipment into the bag and raises
 * hadCardCount, and that count moves the milestone bar, whose rewards are paid besides the cards.
 * The later tests look at the stock per map and at the rising cards.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/GameEvents.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/ModelAccess.h"
#include "screens/main/shop/DrawCardValue.h"
#include "screens/main/shop/ShopStock.h"
#include "tests/harness/Gear.h"
#include "tests/journeys/shop/Shopping.h"

using namespace test;
using namespace test::shopping;
using testing::ElementsAre;

namespace {

// Round numbers in place of the game's tuning. No roll is mythic, so a mythic card comes from the guarantee.
void UseTestTables() {
    const std::string folder = "AssetBundles/config/Assets/Config/";
    // The first row applies from map 1 and the second from map 34. The weights 0|1|2|1|0|0 add up
    // to 4, which gives 25, 50 and 25 percent for rare, superior and epic.
    WriteContent(folder + "Shop_Diamond.csv", "passLevel,cost,quality\n1,40,0|1|2|1|0|0\n34,70,0|0|0|1|0|0\n");
    // Milestones at 10, 30 and 50 draws; the tests see the second pay 5 intensify and the third 3
    // shards.
    WriteContent(folder + "ShopCardValue.csv", "getCard,rewardType,rewardValue\n10,3,100\n30,7,5\n50,6,3\n");
}

void EnterShop(Game& game, Player player, const SaveEdit& edit = {}) {
    UseTestTables();
    StartQuietly(game, player, edit);
    TapAndSettle("shopBtn");
}

TEST(CardDraw, OneCardForDiamondsAndOneForTheDaysLastAdvert) {
    Game game;
    // 9 of 10 adverts are used, so the one watched below takes the button away.
    EnterShop(game, MidPlayer, [](DataManager& data) { data.localData.shopFreeCardADCount = 9; });
    EXPECT_EQ(TextOf("oneBtn/cost"), "40");
    EXPECT_EQ(TextOf("CardDraw/adBtn/left"), "(1/10)");

    Tap("oneBtn");
    CollectRewards();
    WatchAdvert("CardDraw/adBtn");
    CollectRewards();
    Game::Shot("draw-without-adverts");

    EXPECT_EQ(Bag().size(), 10u);
    EXPECT_EQ(Game::Player().diamond, 1960);
    EXPECT_EQ(TextOf("drawCardValue/bar"), "2/10");
    EXPECT_FALSE(FindVisible("CardDraw/adBtn"));
    EXPECT_THAT(game.Records("buy2"), ElementsAre("getNum_1|type_diamond|costValue_40|coin_200000|diamond_1960|"));
}

TEST(CardDraw, EverySecondTenDrawEndsInAMythicAndMilestonesPay) {
    Game game;
    EnterShop(game, LatePlayer, [](DataManager& data) {
        data.bagEquipData.clear();
        // 35 draws lie past the milestone at 30. Ten more make 45, or 15 of the 20 up to 50; the
        // next ten make 55, and the bar stays at 20/20 until the milestone is collected, then
        // shows 5/10.
        data.playerData.hadCardCount = 35;
    });
    const auto mythics = [] { return std::ranges::count(Bag(), EquipRarity::mythic, &EquipData::equipRarity); };
    const int shardsBefore = ShardsOwned();

    Tap("tenBtn");
    CollectRewards();
    EXPECT_EQ(mythics(), 0);
    EXPECT_EQ(TextOf("drawCardValue/bar"), "15/20");
    Tap("showValueReward");
    EXPECT_EQ(TextOf("cardValueReward/valueText"), "x3");

    Tap("tenBtn");
    EXPECT_FALSE(FindVisible("cardValueReward"));
    RunSeconds(3);
    Game::Shot("draw-ten");
    CollectRewards();
    EXPECT_EQ(TextOf("drawCardValue/bar"), "20/20");
    CollectRewards();

    EXPECT_EQ(Bag().size(), 20u);
    EXPECT_EQ(Bag().back()->equipRarity, EquipRarity::mythic);
    EXPECT_EQ(Game::Player().hadCardCount, 55);
    EXPECT_EQ(Game::Local().diamond10Count, 0);
    EXPECT_EQ(TextOf("drawCardValue/bar"), "5/10");
    EXPECT_EQ(game.Records("buy2").at(1), "getNum_10|type_diamond|costValue_400|coin_50000000|diamond_49200|");

    const Ref<DrawCardValue> milestones = Visible("drawCardValue")->Get<DrawCardValue>();
    // After 50 draws the table starts over, so 60 reaches the fourth milestone and 100 the sixth.
    for (const auto& [draws, reached] : {std::pair{9, 0}, {10, 1}, {50, 3}, {59, 3}, {60, 4}, {100, 6}}) {
        EXPECT_EQ(milestones->GetCurRewardCount(draws), reached) << draws;
    }
    game.Quit();
    EXPECT_EQ(ShardsOwned(), shardsBefore + 3);
}

TEST(CardDraw, AMilestoneIsPaidOnceWhenTheGameEndsBeforeTheCardsAreCollected) {
    Game game;
    game.EarlierLife([&] {
        // The next draw is number 30 and reaches a milestone, but its 5 intensify is still missing
        // when this life ends. The next start pays it: 505, not 500 or 510.
        EnterShop(game, MidPlayer, [](DataManager& data) { data.playerData.hadCardCount = 29; });
        Tap("oneBtn");
        EXPECT_EQ(Game::Player().intensify, 500);
    });
    EnterShop(game, NewPlayer);
    EXPECT_EQ(Game::Player().intensify, 505);
    EXPECT_EQ(TextOf("drawCardValue/bar"), "0/20");
}

TEST(CardDraw, TooFewDiamondsOrTooLittleRoomCostNothing) {
    Game game;
    EnterShop(game, MidPlayer, [](DataManager& data) { data.playerData.diamond = 399; });
    Tap("tenBtn");
    EXPECT_TRUE(Toasted("Not enough"));

    Game::Player().diamond = 400;
    FillBag(Game::Data(), 9);
    TapAndSettle("tenBtn");
    TapAndSettle("GetBagCountPanel/closeBtn");

    // One more than the largest bag holds.
    Game::Player().buyBagCount = 5;
    FillBag(Game::Data(), 49);
    for (const char* button : {"oneBtn", "CardDraw/adBtn"}) {
        Tap(button);
        EXPECT_TRUE(Toasted("Lack of backpack space!")) << button;
        // Lets the toast go, so that the next button is not judged by the first one's message.
        RunSeconds(5);
    }
    EXPECT_EQ(Game::Player().diamond, 400);
    EXPECT_EQ(Game::Player().hadCardCount, 0);
    EXPECT_TRUE(game.Records("buy2").empty());
}

TEST(CardDraw, OddsAndPricesFollowTheMap) {
    Game game;
    EnterShop(game, LatePlayer);
    TapAndSettle("CardDraw/tipBtn");
    EXPECT_EQ(TextOf("proParent"),
              "ordinary 0.00% rare 25.00% superior 50.00% epic 25.00% legendary 0.00% mythic 0.00%");
    Tap("ShowCardProbabilityPanel/closeBtn");

    Game::Player().curChallengeBigLevel = 34;
    // Announces the new map so that the shop takes up the second price row: 10 * 70 = 700.
    ModelAccess::Post(PassLevelEvent{});
    RunFrames(2);
    EXPECT_EQ(TextOf("tenBtn/cost"), "700");
}

TEST(CardDraw, EveryMapHasStockAndOnlyTheDrawDealsMythicOnlyRingsAndOffHands) {
    Game game;
    game.Start(MidPlayer);
    const auto mythicOnly = [](const EquipConfig* config) {
        return EquipCtrl::Instance().CheckIsMythicEquips_Single(config->spriteName);
    };
    for (int map = 1; map <= 37; ++map) {
        SCOPED_TRACE(map);
        Game::Player().curChallengeBigLevel = map;
        const ShopStock cards = ShopStock::OfCardDraw();
        const ShopStock market = ShopStock::OfTimedShop();
        EXPECT_TRUE(std::ranges::none_of(cards.Candidates(EquipRarity::epic), mythicOnly));
        EXPECT_TRUE(std::ranges::none_of(market.Candidates(EquipRarity::mythic), mythicOnly));
        for (const EquipConfig* config : cards.Candidates(EquipRarity::mythic)) {
            if (!mythicOnly(config)) continue;
            EXPECT_THAT(config->equipPartType, testing::AnyOf(EquipPartType::ring, EquipPartType::deputy));
        }
        // A map without mythic stock deals a legendary piece instead of nothing.
        const bool anyMythic = !market.Candidates(EquipRarity::mythic).empty();
        EXPECT_EQ(market.Deal(EquipRarity::mythic)->equipRarity,
                  anyMythic ? EquipRarity::mythic : EquipRarity::legendary);
    }
}

TEST(CardDraw, TheRisingCardsAreReusedAndLeaveTheGamesRandomNumbersAlone) {
    Game game;
    EnterShop(game, MidPlayer);
    Random::Seed(7);
    const float expected = Random::Value();
    // Seeded again, so the next value equals expected unless something drew from the same
    // generator during the 60 s.
    Random::Seed(7);
    RunSeconds(60);
    EXPECT_EQ(Random::Value(), expected);
    EXPECT_FALSE(AllVisible("risingCards/CardTweenItem").empty());
    EXPECT_LT(Visible("risingCards/cards")->ChildCount(), 25);
}

}  // namespace
