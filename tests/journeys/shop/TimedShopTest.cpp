/*
 * Walks through the market tab: buying from its slots, and renewing the offer by the clock, by
 * adverts and by a new day. The journeys enter through EnterMarket and buy through Buy, then
 * compare the texts on screen with the local data, the balances and the records. Some set up the
 * save through an edit before the start, so that a limit is one step away. The rarity roll is
 * tested directly, without a game.
 */
#include <algorithm>

#include "engine/data/Files.h"
#include "game/data/equipment/EquipCtrl.h"
#include "screens/main/shop/ShopStock.h"
#include "tests/journeys/shop/Shopping.h"

using namespace test;
using namespace test::shopping;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

void EnterMarket(Game& game, Player player, const SaveEdit& edit = {}) {
    StartQuietly(game, player, edit);
    TapAndSettle("shopBtn");
    Tap("marketTab");
}

// Fits slots that can be paid for, since it waits for the reward pop-up. Afterwards the slot must
// show its sold image and have no buy button, so a second purchase of the same slot would fail
// here.
void Buy(int slot) {
    const std::string path = "TimedShop/slot" + std::to_string(slot);
    Tap(path + "/buyBtn");
    CollectRewards();
    EXPECT_TRUE(FindVisible(path + "/overImage"));
    EXPECT_FALSE(FindVisible(path + "/buyBtn"));
}

TEST(TimedShop, EachKindOfSlotSellsOnce) {
    Game game;
    EnterMarket(game, LatePlayer);
    EXPECT_EQ(TextOf("TimedShop/slot0"), "skill shards x20 Free");
    const EquipPtr offered = Game::Local().shopEquipData.at(0);
    // The price is worked out from the offered item itself, because strength and rarity differ
    // from offer to offer.
    const int price = EquipCtrl::Instance().GetShopEquipDiamond(offered->equipStrengthLevel, offered->equipRarity);
    EXPECT_EQ(TextOf("TimedShop/slot3/costText"), std::to_string(price));

    for (const int slot : {0, 1, 2, 3}) Buy(slot);
    Game::Shot("market");

    // The 20 shards of slot 0 come on top of the 25 * 200 that are there at the start.
    EXPECT_EQ(ShardsOwned(), 25 * 200 + 20);
    EXPECT_EQ(Game::Data().bagEquipData.back(), offered);
    // Slot 0 is free, slot 1 costs 250 and slot 2 costs 500, which makes the 750; the equipment's
    // price comes on top.
    EXPECT_EQ(Game::Player().diamond, 50'000 - 750 - price);
    EXPECT_THAT(
        game.Records("buy1"),
        ElementsAre("buyItem_skill shards|cost_diamond*0|tickets_50|intensify_20000|coin_50000000|diamond_50000|",
                    "buyItem_Forge|cost_diamond*250|tickets_50|intensify_20500|coin_50000000|diamond_49750|",
                    "buyItem_Battle Ticket|cost_diamond*500|tickets_60|intensify_20500|coin_50000000|diamond_49250|",
                    StartsWith("buyItem_" + offered->name + "|")));
}

TEST(TimedShop, TheOfferOutlastsARestartButNotItsTimeOrTheDay) {
    Game game;
    // The first life writes its slot texts to a file, and the second reads them back to compare.
    const std::string note = TempFolder() + "/offer.txt";
    game.EarlierLife([&] {
        EnterMarket(game, MidPlayer);
        Buy(0);
        Files::Write(note, TextOf("TimedShop/slots"));
    });
    game.MoveClock(60);
    game.EarlierLife([&] {
        // This life asks for another kind of player, yet the slots must read as they did a minute
        // earlier, with slot 0 still sold.
        EnterMarket(game, NewPlayer);
        EXPECT_EQ(TextOf("TimedShop/slots"), Files::Read(note));
    });
    game.MoveClock(3600);
    game.EarlierLife([&] {
        game.Start();
        RunSeconds(2);
        EXPECT_THAT(Game::Local().shopItemStatus, Each(0)) << "its time ran out while the game was closed";
    });
    // A whole day later the offer is new, with six pieces of equipment, and the free shards are
    // back.
    game.MoveClock(24 * 3600);
    game.Start();
    EXPECT_THAT(Game::Local().shopItemStatus, Each(0));
    EXPECT_EQ(Game::Local().shopEquipData.size(), 6u);
    EXPECT_EQ(Game::Local().skillIsFree, 1);
}

TEST(TimedShop, TheClockRenewsItWhileAnotherTabIsShown) {
    Game game;
    EnterMarket(game, MidPlayer);
    Buy(0);
    Tap("cardsTab");
    const EquipPtr old = Game::Local().shopEquipData.at(0);
    // Two seconds are left and four are run, so the countdown ends while the cards tab is in
    // front.
    Game::Local().shopItemNextTime = 2;
    RunSeconds(4);

    Tap("marketTab");
    EXPECT_NE(Game::Local().shopEquipData.at(0), old);
    // The free shards were taken before, so the renewed slot has a price. The new countdown starts
    // from half an hour and has already lost a few seconds.
    EXPECT_EQ(TextOf("TimedShop/slot0"), "skill shards x200 500");
    EXPECT_THAT(TextOf("updateTimeText"), StartsWith("00:29:5"));
}

TEST(TimedShop, AdvertsRenewItUpToTheDaysLimit) {
    Game game;
    // One advert remains of 25. The 500 seconds left would read as 00:08:20, so a label near
    // 00:30:00 proves that the advert restarted the countdown.
    EnterMarket(game, MidPlayer, [](DataManager& data) {
        data.localData.shopFreeRefreshADCount = 24;
        data.localData.shopItemNextTime = 500;
    });
    Buy(1);
    EXPECT_EQ(TextOf("updateItemText"), "(24/25)");
    WatchAdvert("TimedShop/refreshBtn");
    Game::Shot("market-without-adverts");

    EXPECT_THAT(TextOf("updateTimeText"), testing::AnyOf("00:30:00", "00:29:59"));
    // Slot 1 was sold before the advert, so nine buy buttons mean that it is for sale again.
    EXPECT_EQ(AllVisible("TimedShop/buyBtn").size(), 9u);
    EXPECT_FALSE(FindVisible("TimedShop/refreshBtn"));
    EXPECT_THAT(game.Records("adshopitem"), ElementsAre(HasSubstr("succAD_25|")));
}

TEST(TimedShop, AnOverfullBagBlocksOnlyEquipmentAndRefusalsCostNothing) {
    Game game;
    // With 499 diamonds the ticket slot at 500 is one short, while slot 1 at 250 can be paid and
    // leaves 249.
    EnterMarket(game, LatePlayer, [](DataManager& data) {
        FillBag(data, 49);
        data.playerData.diamond = 499;
    });
    Tap("TimedShop/slot8/buyBtn");
    EXPECT_TRUE(Toasted("Lack of backpack space!"));
    Tap("TimedShop/slot2/buyBtn");
    EXPECT_TRUE(Toasted("Not enough"));
    Buy(1);
    EXPECT_EQ(Game::Player().diamond, 249);
    // The two refused slots must keep status 0, and slot 1 alone becomes 1.
    EXPECT_THAT(Game::Local().shopItemStatus, ElementsAre(0, 1, 0, 0, 0, 0, 0, 0, 0));
}

TEST(TimedShop, EveryRollHasARarity) {
    using enum EquipRarity;
    // Running sums of the chances. The two leading zeros leave no room for a roll, so 0 gives
    // superior. A roll on a border belongs to the band above it: 0.25 is already epic. The highest
    // roll, 1, must still give mythic.
    const std::vector<float> sums{0, 0, 0.25f, 0.5f, 0.75f, 1};
    for (const auto& [roll, rarity] : {std::pair{0.f, superior}, {0.25f, epic}, {0.74f, legendary}, {1.f, mythic}}) {
        EXPECT_EQ(ShopStock::RarityAt(sums, roll, mythic), rarity) << roll;
    }
}

TEST(TimedShop, TheLongestNameTakesTwoLinesOnATallerGround) {
    Game game;
    EnterMarket(game, LatePlayer, [](DataManager& data) {
        const EquipCtrl& equips = EquipCtrl::Instance();
        const auto longest =
            std::ranges::max_element(equips.allEquips_Name, {}, [](const auto& row) { return row.second.name.size(); });
        // Six pointers to one item fill the equipment offer, so slot 3 is certain to show the
        // longest name.
        data.localData.shopEquipData = std::vector(6, equips.GetNewEquip(longest->first, EquipRarity::mythic));
        data.playerData.diamond = 2'000'000'000;
    });
    Game::Shot("market-longest-name");
    // Slot 1 keeps the ground of a short name, 60 high, for comparison with the 80 that two lines
    // need.
    EXPECT_EQ(Visible("TimedShop/slot1/titleBg")->Size().y, 60);
    EXPECT_EQ(Visible("TimedShop/slot3/titleBg")->Size().y, 80);
}

}  // namespace
