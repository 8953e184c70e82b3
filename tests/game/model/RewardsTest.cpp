/*
 * Checks how rewards are listed, stacked and worked out for time spent fighting. The first tests
 * feed items into the model's lists and read them back in order. The later ones fix the first
 * map's table to round numbers and call Fight, which seeds the random generator so that a second
 * call draws the same equipment. That lets a test learn the drops with an empty bag and then
 * predict what a nearly full one must recycle.
 */
#include <climits>
#include <set>

#include "engine/core/Random.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "tests/game/model/ModelTest.h"

namespace {

using testing::ElementsAre;
using Items = GameModel::Items;

std::vector<ItemType> TypesOf(const Items& items) {
    std::vector<ItemType> types;
    for (const BagItemData& item : items) types.push_back(item.itemType);
    return types;
}

// Takes the list by value, so the caller's copy stays whole, and what remains keeps its order.
Items Only(ItemType type, Items items) {
    std::erase_if(items, [type](const BagItemData& item) { return item.itemType != type; });
    return items;
}

BagItemData Shards(int skillId, int count) {
    return {ItemType::skillDebris, SkillDebrisData{.skillIndex = skillId, .hadCount = count}};
}

// The first map takes 100 seconds, and each of its monsters gives 101 coins, 11 experience and one equipment.
class Rewards : public test::ModelTest {
protected:
    Rewards() {
        player.curChallengeBigLevel = 2;
        // Index 0 is map 1, the one that Fight asks for. The second map is made the current one
        // above, so the first counts as passed.
        tables.passLevelSecond[0] = 100;
        for (MonsterConfig& monster : tables.monsterConfigs[0]) {
            monster.coin = 101;
            monster.exp = 11;
            monster.equipProbability_Num = {0, 1};
        }
    }

    // The same seconds always draw the same drops.
    Items Fight(float seconds) {
        Random::Seed(7);
        return model.GetQuickBattleReward(1, seconds, recycled);
    }

    // The table is constant to the game; the cast lets a test set its numbers before it calls
    // Fight.
    MonsterConfigCtrl& tables = const_cast<MonsterConfigCtrl&>(MonsterConfigCtrl::Instance());
    // Starts at a value no count can have, so a reward call that fails to write it is noticed.
    int recycled = -1;
};

TEST_F(Rewards, AFightsListStacksCopiesAndComesOutInAFixedOrder) {
    const EquipPtr gear = Gear();
    const BagItemData lesson{ItemType::exp, FightExpLog{false, 5}};
    const BagItemData gems{ItemType::gem, GemData{GemType::Hit, 1, 4}};
    // Mixes stacking, repeated and overflowing items in a jumbled order. The item of type none
    // must vanish without a trace.
    for (const BagItemData& item : Items{{ItemType::intensify, INT_MAX},
                                         Shards(7, 3),
                                         gems,
                                         {ItemType::coin, 100},
                                         {ItemType::tickets, 2},
                                         {ItemType::equip, gear},
                                         lesson,
                                         Shards(8, 1),
                                         {ItemType::coin, 250},
                                         Shards(7, 2),
                                         lesson,
                                         gems,
                                         {ItemType::intensify, 1},
                                         {ItemType::tickets, 3},
                                         {ItemType::none}}) {
        model.AddRewardToList(item);
    }

    const Items list = model.GetFightLevelReward();
    using enum ItemType;
    // Coins, gems and shards of the same skill merge, but the two experience logs stay apart.
    // Tickets are left out of this list, though the model keeps them, as the last check shows.
    ASSERT_THAT(TypesOf(list), ElementsAre(exp, exp, coin, equip, gem, skillDebris, skillDebris, intensify));
    EXPECT_EQ(list[2].Count(), 350);
    // The list holds a copy of equal content, so later changes to the original piece do not reach
    // it.
    EXPECT_NE(list[3].Equip(), gear);
    EXPECT_EQ(*list[3].Equip(), *gear);
    // Two gem items make 2, although each carries a count of 4: a gem item counts as one.
    EXPECT_EQ(list[4].Gem().hadCount, 2);
    EXPECT_EQ(list[5].Debris().hadCount, 5);
    // INT_MAX and 1 more stop at INT_MAX.
    EXPECT_EQ(list[7].Count(), INT_MAX);
    EXPECT_EQ(model.challengeLevelRewards.at(tickets).at(0).Count(), 5);
}

TEST_F(Rewards, FarmingKeepsItsOwnListWhichOutlastsLeavingTheLevel) {
    for (const GameStatu mode : {GameStatu::challengeGame, GameStatu::bossGame, GameStatu::onHookGame}) {
        model.gameStatu = mode;
        model.AddRewardToList({ItemType::coin, 10});
    }
    // The challenge and boss modes share this list, 10 from each; the farming coins are not in it.
    EXPECT_EQ(model.challengeLevelRewards.at(ItemType::coin).at(0).Count(), 20);

    model.LevelQuit();
    EXPECT_TRUE(model.challengeLevelRewards.empty());
    // The mode is still farming from the loop's last round, so this reads the farming list.
    EXPECT_EQ(model.GetFightLevelReward().at(0).Count(), 10);
    model.ClearOnHookGameReward();
    EXPECT_TRUE(model.GetFightLevelReward().empty());
}

TEST_F(Rewards, AShardDrawSpreadsItsCountOverFewSkills) {
    const std::vector ids{1, 2, 3, 6, 7, 8, 21, 22};
    std::set<int> everDrawn;
    std::size_t mostKinds = 0;
    // The draw is random, so single rounds prove only the sum. Over fifty rounds each of the eight
    // skills should turn up, and at least one round should reach the limit of 5 kinds.
    for (int round = 0; round < 50; ++round) {
        const Items shards = GameModel::GetNewSkillDebrisDatas(16, 5, ids);
        int count = 0;
        for (const BagItemData& item : shards) {
            count += item.Debris().hadCount;
            everDrawn.insert(item.Debris().skillIndex);
        }
        EXPECT_EQ(count, 16);
        mostKinds = std::max(mostKinds, shards.size());
    }
    EXPECT_EQ(mostKinds, 5u);
    EXPECT_THAT(everDrawn, testing::ElementsAreArray(ids));
}

TEST_F(Rewards, TimePaysWholeAndPartClearsWithoutTheBoss) {
    // Makes room for all 28 pieces, so that nothing has to be recycled.
    player.buyBagCount = 5;
    const Items reward = Fight(250);
    // Eleven monsters: two whole clears, and a half that is cut down for sums and rounded up for equipment.
    EXPECT_EQ(reward.at(0).Exp().baseExpValue, 121 + 121 + 60);
    EXPECT_EQ(reward.at(1).Count(), 1111 + 1111 + 555);
    EXPECT_EQ(Only(ItemType::equip, reward).size(), 11u + 11 + 6);
    EXPECT_EQ(recycled, 0);
    // The call works the reward out without granting it.
    EXPECT_TRUE(bag.empty());
}

TEST_F(Rewards, WhatTheBagCannotHoldIsRecycledWorstFirst) {
    Items all = Only(ItemType::equip, Fight(100));
    ASSERT_EQ(all.size(), 11u);
    // Best first, so the three that will fit are at the front and the other eight make up the
    // expected refund.
    std::ranges::sort(all, std::greater{}, [](const BagItemData& item) { return item.Equip()->equipRarity; });
    EquipCtrl::EquipRefund expected;
    for (const BagItemData& item : std::span(all).subspan(3)) {
        const auto refund =
            EquipCtrl::Instance().RecycleEqupip(item.Equip()->equipStrengthLevel, item.Equip()->equipRarity);
        expected.diamond += refund.diamond;
        expected.intensify += refund.intensify;
    }

    FillBag(3);
    const Items reward = Fight(100);

    using enum ItemType;
    // The refund for recycled pieces stands between the coins and the equipment that was kept.
    ASSERT_THAT(TypesOf(Items(reward.begin(), reward.begin() + 7)),
                ElementsAre(exp, coin, diamond, intensify, equip, equip, equip));
    EXPECT_EQ(recycled, 8);
    EXPECT_EQ(reward[2].Count(), expected.diamond);
    EXPECT_EQ(reward[3].Count(), expected.intensify);
    // Rarities are compared and not the pieces, because pieces of equal rarity may come in a
    // different order.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reward[4 + i].Equip()->equipRarity, all[i].Equip()->equipRarity);

    // The bag had 3 places left and now stands 2 above its limit. That must count as no room, so
    // 11 pieces are recycled and not 13.
    bag.resize(bag.size() + 5, Gear());
    EXPECT_TRUE(Only(equip, Fight(100)).empty());
    EXPECT_EQ(recycled, 11);
}

TEST_F(Rewards, AutomaticBreakdownComesBeforeTheBagsLimit) {
    const Items all = Only(ItemType::equip, Fight(100));
    const auto good =
        std::ranges::count_if(all, [](const auto& item) { return item.Equip()->equipRarity > EquipRarity::rare; });
    // The seeded draw must contain both kinds, or the test would show nothing.
    ASSERT_THAT(good, testing::AllOf(testing::Gt(0), testing::Lt(11)));
    // The value 1 covers rarities up to rare, which is where the count above draws its line.
    local.decomposeEquipQuality = 1;
    // Leaves exactly as many places as there are better pieces, so the poorer ones must not take
    // up any.
    FillBag(static_cast<int>(good));

    EXPECT_EQ(std::ssize(Only(ItemType::equip, Fight(100))), good);
    EXPECT_EQ(recycled, 11 - good);
}

TEST_F(Rewards, NoTimeOrNoPassTimePaysNothingAndHugeSumsSaturate) {
    const auto paysNothing = [this](const Items& reward) {
        // Even an empty reward keeps its experience and coin entries, both at 0, and adds nothing
        // else.
        return reward.size() == 2 && reward[0].Exp().baseExpValue == 0 && reward[1].Count() == 0 && recycled == 0;
    };
    EXPECT_TRUE(paysNothing(Fight(0)));

    // Two monsters nearly fill an int and there are eleven, so the sum passes the limit within a
    // single clear.
    for (MonsterConfig& monster : tables.monsterConfigs[0]) monster.coin = monster.exp = INT_MAX / 2;
    const Items fortune = Fight(200);
    EXPECT_EQ(fortune.at(0).Exp().baseExpValue, INT_MAX);
    EXPECT_EQ(fortune.at(1).Count(), INT_MAX);

    // A pass time of 0 would mean a division by zero when clears are counted, so it has to pay
    // nothing.
    tables.passLevelSecond[0] = 0;
    EXPECT_TRUE(paysNothing(Fight(1800)));
}

}  // namespace
