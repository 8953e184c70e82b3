/*
 * Checks what the model does when a monster dies, when a stage is lost and when it is won. The
 * tests set up the mode, stage and monster row, call the model's end-of-fight methods directly,
 * and then read the player's balances, the waiting rewards and what the fakes recorded. Changes to
 * monsterRow count only after the next Spawn, and results that arrive with events or destroyed
 * nodes need RunFrames first.
 */
#include "framework/ui/UIManager.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "tests/game/model/BattleTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using enum RoleType;
using enum GameStatu;
using FightEnd = test::BattleTest;

TEST_F(FightEnd, AnOrdinaryMonsterPaysAtOnceAndABigBossIntoTheList) {
    Field({}, {Soldier, Priest});
    const int& levelUps = Count<RoleLevelUpEvent>();
    // While this time lasts coins count twice, so a row of 30 pays 60 below.
    local.typeADBuffTimeList[ToIndex(GameTimeType::coin)] = 60;
    player.coin = 0;
    monsterRow.coin = 30;
    monsterRow.exp = 120;
    monsterRow.equipProbability_Num = {0, 1};
    Spawn(monsterRow);
    model.MonsterIsDie(monster);

    monsterRow.monsterType = MonsterType::bigBoss;
    Spawn(monsterRow);
    model.MonsterIsDie(monster);
    test::RunFrames();

    EXPECT_EQ(player.coin, 60);
    EXPECT_EQ(bag.size(), 1u);
    // The Priest gets the full 120: 100 of it lifts him from level 2 to 3 and 20 remain. The Mage
    // is not in the field and stays at level 2.
    EXPECT_THAT((std::array{Hero(Priest).level(), Hero(Priest).curExp(), Hero(Mage).level()}), ElementsAre(3, 20, 2));
    EXPECT_EQ(levelUps, 1);
    // The boss's rewards wait in this list, so the balance and the bag above still show the first
    // monster alone.
    const auto waiting = model.GetFightLevelReward();
    EXPECT_EQ(waiting.at(0).Exp().baseExpValue, 120);
    EXPECT_EQ(waiting.at(1).Count(), 60);
    EXPECT_EQ(waiting.at(2).itemType, ItemType::equip);

    // Experience marked true is worth double: 15 counts as 30 and takes the Priest from 20 to 50.
    model.AddPlayerItem(BagItemData{ItemType::exp, FightExpLog{true, 15}});
    EXPECT_EQ(Hero(Priest).curExp(), 50);
}

TEST_F(FightEnd, AChallengeBossDropsAroundItsRowAndEquipmentFromTheSecondMapOn) {
    const auto& drop = MonsterConfigCtrl::Instance().mazeBossDdropOuts.at(0);
    auto& rewards = model.challengeLevelRewards;
    model.gameStatu = bossGame;
    for (int map = 1; map <= 37; ++map) {
        player.curChallengeBigLevel = map;
        rewards.clear();
        model.MonsterIsDie(monster);

        int shards = 0;
        // The shards may be split over several skills, so their sum is what has to lie between 16
        // and 20.
        for (const BagItemData& item : rewards.at(ItemType::skillDebris)) shards += item.Debris().hadCount;
        EXPECT_THAT(shards, AllOf(Ge(16), Le(20)));
        EXPECT_NEAR(rewards.at(ItemType::coin).at(0).Count(), drop.coin, 10000);
        EXPECT_NEAR(rewards.at(ItemType::intensify).at(0).Count(), drop.intensify, 5);
        // Indexing with [] makes an empty list where the first map dropped no equipment; at()
        // would throw there.
        EXPECT_EQ(rewards[ItemType::equip].size(), map == 1 ? 0u : 1u);
        for (const BagItemData& item : rewards[ItemType::equip])
            EXPECT_LT(item.Equip()->equipRarity, EquipRarity::mythic);
    }
}

TEST_F(FightEnd, ALossInFarmingFallsBackToACheckpoint) {
    const struct {
        GameStatu mode;
        // The farming stages without a failed boss follow stage / 5 * 5 + 1 in whole numbers: 4
        // gives 1, 5 and 9 give 6, 10 and 12 give 11. Of these, stage 12 alone also sets the boss
        // flag. Once the flag is set the stage stays put, as it does in the other two modes.
        int stage, bossFailed, stageAfter, bossFailedAfter;
    } cases[] = {{onHookGame, 4, 0, 1, 0},      {onHookGame, 5, 0, 6, 0},   {onHookGame, 9, 0, 6, 0},
                 {onHookGame, 10, 0, 11, 0},    {onHookGame, 12, 0, 11, 1}, {onHookGame, 3, 1, 3, 1},
                 {challengeGame, 12, 0, 12, 0}, {bossGame, 7, 0, 7, 0}};
    for (const auto& c : cases) {
        model.gameStatu = c.mode;
        player.curChallengeSmallLevel = c.stage;
        player.isBossFail = c.bossFailed;
        Spawn(*GameModel::GenMonsterData(1, c.stage));
        model.LevelIsOveFail();
        EXPECT_EQ(std::pair(player.curChallengeSmallLevel, player.isBossFail),
                  std::pair(c.stageAfter, c.bossFailedAfter))
            << "case " << &c - cases;
    }
}

TEST_F(FightEnd, TheLastHerosDeathLosesAndOffersHelpOnce) {
    // The panel's content must exist before the last death, which may open it.
    test::WriteContent("Resources/Prefabs/Panel/GameFailPanel.xml", "<Node name='Help'><UIPanelComponent/></Node>");
    local.noviceGuide7 = 1;
    for (const RoleType hero : kRoleTypes) {
        EXPECT_FALSE(model.fightOver);
        Kill(Unit(hero));
        model.ItemDie(Unit(hero));
    }
    EXPECT_TRUE(model.fightOver);
    // Reporting the loss again must not open a second panel.
    model.LevelIsOveFail();
    EXPECT_EQ(GI::UIMgr().GetPanelCount(), 1);

    model.gameFailPanel->Result = 3;
    model.gameFailPanel->Close();
    test::RunFrames();
    EXPECT_THAT(screens.helpChoices, ElementsAre(3));
    EXPECT_FALSE(model.gameFailPanel);
}

TEST_F(FightEnd, AWinRemovesTheMonsterHealsThePartyAndReportsTheFirstMapsMilestones) {
    for (const auto& [mode, map, stage] : {std::tuple{onHookGame, 1, 4},
                                           {onHookGame, 1, 5},
                                           {challengeGame, 1, 5},
                                           {onHookGame, 2, 5},
                                           {onHookGame, 1, 10}}) {
        model.gameStatu = mode;
        Hero(Mage).curHP = 1;
        Spawn(*GameModel::GenMonsterData(map, stage));
        // Kill merely puts the unit into its dead state; ItemDie is what tells the model about it.
        Kill(monster);
        model.ItemDie(monster);
        test::RunFrames();
        EXPECT_FALSE(monster);
        EXPECT_TRUE(model.monsterList.empty());
        EXPECT_EQ(Hero(Mage).curHP, 1000);
    }
    // Two of the five wins report: farming on map 1 at stage 5 sends new5 and at stage 10 new6.
    // The Field matcher needs its namespace because the fixture has a method of the same name.
    EXPECT_THAT(net->uploads, ElementsAre(testing::Field(&ReqUpload::contentType, "new5"),
                                          testing::Field(&ReqUpload::contentType, "new6")));
}

}  // namespace
