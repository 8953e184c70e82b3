/*
 * Checks how items reach the player: currencies, gems and equipment handed to AddPlayerItem, the
 * direct Add methods, and coins that fly across the screen before they are paid. Balances and the
 * bag are read straight from the model's own data, while FakeScreens counts refreshes and holds
 * back the arrival of flying coins. The last test follows grants that are still waiting when the
 * application quits.
 */
#include <climits>

#include "engine/platform/Application.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/PendingRewards.h"
#include "tests/game/model/ModelTest.h"

namespace {

using testing::ElementsAre;
using Grants = test::ModelTest;

TEST_F(Grants, EachCurrencyGoesToItsOwnBalanceAndPostsItsEvent) {
    const int& coinEvents = Count<CoinEvent>();
    const int& diamondEvents = Count<DiamondEvent>();
    const int& stoneEvents = Count<IntensifyEvent>();
    const int& ticketEvents = Count<TicketsEvent>();
    player.coin = player.diamond = player.intensify = player.tickets = 0;

    // The coins come as two items, so they post two events and end at 100 - 150 = -50; a balance
    // may go below zero. The last item touches none of the four balances but still refreshes the
    // screen, which makes six refreshes for six items.
    model.AddPlayerItem(GameModel::Items{{ItemType::coin, 100},
                                         {ItemType::diamond, 20},
                                         {ItemType::intensify, 3},
                                         {ItemType::tickets, 4},
                                         {ItemType::coin, -150},
                                         {ItemType::skillDebrisNum, 9}});
    test::RunFrames();

    EXPECT_THAT((std::array{player.coin, player.diamond, player.intensify, player.tickets}),
                ElementsAre(-50, 20, 3, 4));
    EXPECT_THAT((std::array{coinEvents, diamondEvents, stoneEvents, ticketEvents}), ElementsAre(2, 1, 1, 1));
    EXPECT_EQ(screens.refreshes, 6);
}

TEST_F(Grants, BalancesStopAtTheEndsOfTheirRange) {
    // Each balance starts 5 short of its limit, so the amounts below would overflow an int. The
    // shards pass the limit by just one: 5 short, plus 6.
    player.coin = player.tickets = player.skillDebris[3] = INT_MAX - 5;
    player.diamond = player.intensify = INT_MIN + 5;
    model.AddCoin(10);
    model.AddTickets(INT_MAX);
    model.AddSkillDebris(3, 6);
    model.AddDiamond(-10);
    model.AddIntensify(INT_MIN);
    EXPECT_THAT((std::array{player.coin, player.tickets, player.skillDebris[3], player.diamond, player.intensify}),
                ElementsAre(INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN));
}

TEST_F(Grants, AMalformedItemThrowsAndGrantsNothing) {
    const int coins = player.coin;
    // The payload has to fit the item type: here a coin item carries experience, and the next item
    // is equipment without an object.
    EXPECT_ANY_THROW(model.AddPlayerItem(BagItemData{ItemType::coin, FightExpLog{false, 5}}));
    EXPECT_ANY_THROW(model.AddPlayerItem(BagItemData{ItemType::equip, EquipPtr{}}));
    EXPECT_ANY_THROW(model.AddSkillDebris(26, 1));
    EXPECT_EQ(player.coin, coins);
    EXPECT_TRUE(bag.empty());
    // The unknown id has to be refused before the map is indexed, since indexing alone would leave
    // an entry for 26.
    EXPECT_FALSE(player.skillDebris.contains(26));
}

TEST_F(Grants, GemsStackByTypeAndLevel) {
    const GemData gems[] = {{GemType::Hit, 1, 2}, {GemType::Hit, 2, 1}, {GemType::Hp, 1, 1}, {GemType::Hit, 1, 3}};
    for (const GemData& gem : gems) model.AddPlayerItem(BagItemData{ItemType::gem, gem});
    // The first and last gem share type and level and become one stack of 2 + 3 = 5 in the first
    // one's place. A different level or type keeps a stack of its own.
    EXPECT_THAT(model.playerGems(), ElementsAre(GemData{GemType::Hit, 1, 5}, gems[1], gems[2]));
}

TEST_F(Grants, EquipmentFillsTheBagAndIsThenRecycled) {
    const int& bagEvents = Count<BagHadCountEvent>();
    player.buyBagCount = 2;
    player.diamond = player.intensify = 0;
    // One place stays free: the first piece takes it, and the second meets a full bag of 30.
    FillBag(1);
    const EquipPtr last = Gear(EquipRarity::rare);

    model.AddPlayerItem(BagItemData{ItemType::equip, last});
    EXPECT_EQ(player.diamond, 0);
    local.noviceGuide11 = 1;
    model.AddPlayerItem(BagItemData{ItemType::equip, Gear(EquipRarity::mythic)});
    test::RunFrames();

    // Gear makes pieces of strengthening level 1, so this is the refund that the mythic piece must
    // have paid.
    const auto refund = EquipCtrl::Instance().RecycleEqupip(1, EquipRarity::mythic);
    EXPECT_EQ(bag.size(), 30u);
    EXPECT_EQ(bag.back(), last);
    EXPECT_EQ(player.diamond, refund.diamond);
    EXPECT_EQ(player.intensify, refund.intensify);
    EXPECT_EQ(bagEvents, 1);
    EXPECT_EQ(screens.equipGuides, 1);
}

TEST_F(Grants, AutomaticBreakdownTakesWhatItsSettingsCover) {
    const struct {
        int allLevels, belowLevel, upToRarity;
        EquipRarity rarity;
        int useLevel;
        bool brokenDown;
    } cases[] = {
        {1, 0, -1, EquipRarity::ordinary, 1, false}, {1, 0, 1, EquipRarity::rare, 70, true},
        {1, 0, 1, EquipRarity::superior, 1, false},  {0, 20, 3, EquipRarity::epic, 19, true},
        {0, 20, 3, EquipRarity::epic, 20, false},
    };
    for (const auto& c : cases) {
        local.isAlldecomposeLevel = c.allLevels;
        local.decomposeEquipLevel = c.belowLevel;
        local.decomposeEquipQuality = c.upToRarity;
        bag.clear();
        model.AddPlayerItem(BagItemData{ItemType::equip, Gear(c.rarity, c.useLevel)});
        EXPECT_EQ(bag.empty(), c.brokenDown) << "case " << &c - cases;
    }
}

TEST_F(Grants, CoinsFlyOnlyOnThePageOfTheCurrentFight) {
    const struct {
        GameStatu mode;
        int page;
        bool flies;
    } cases[] = {{GameStatu::onHookGame, screens.kFightPage, true},
                 {GameStatu::challengeGame, screens.kBossPage, false},
                 {GameStatu::bossGame, screens.kBossPage, true},
                 {GameStatu::bossGame, screens.kFightPage, false}};
    for (const auto& c : cases) {
        int paid = 0;
        model.gameStatu = c.mode;
        screens.page = c.page;
        model.GetMonstetCoin({}, [&paid] { ++paid; });
        // Coins that fly are paid on arrival; without a flight the callback runs at once.
        EXPECT_EQ(paid, c.flies ? 0 : 1);
        // The exchange empties the list, so that the next case does not run an old arrival again.
        for (const auto& arrive : std::exchange(screens.flights, {})) arrive();
        EXPECT_EQ(paid, 1);
    }
    // Mode and page still disagree from the last case, so this takes the path that pays at once,
    // where an empty callback must do no harm.
    EXPECT_NO_THROW(model.GetMonstetCoin({}, nullptr));
}

TEST_F(Grants, WhatWaitsAtQuitIsGrantedExactlyOnce) {
    player.coin = 0;
    const PendingReward collected = PendingRewards::Add({BagItemData{ItemType::coin, 1}});
    // This grant throws at quit and must not keep the others from being paid.
    PendingRewards::Add([] { throw std::runtime_error("a faulty grant"); });
    const PendingReward waiting = PendingRewards::Add({BagItemData{ItemType::coin, 10}});
    screens.page = screens.kFightPage;
    model.GetMonstetCoin({}, [this] { model.AddCoin(100); });
    collected.Collect();
    collected.Collect();
    EXPECT_EQ(player.coin, 1);

    test::ExpectError("a faulty grant");
    // BeforeQuit returns the callback and the second pair of brackets runs it. It pays the waiting
    // 10 and the flying 100 on top of the 1 already collected: 111.
    Application::BeforeQuit()();
    EXPECT_EQ(player.coin, 111);

    // Both late arrivals find their grant already used up and add nothing.
    waiting.Collect();
    screens.flights.at(0)();
    EXPECT_EQ(player.coin, 111);
}

}  // namespace
