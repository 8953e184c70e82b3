/*
 * Plays the daily boss ladder from the boss page: fights, rewards, the chest and the door to the
 * next group, leaving a fight, and the reset at midnight. There are 36 bosses in three groups of
 * twelve, and bigBossStatus holds their progress in one run of entries, so boss1 of the second
 * group is entry 12. A win marks its entry beaten and opens the next one, and the reward waits in
 * a panel until it is collected. Outside a boss fight the game is back in onHookGame, and the
 * tests check that state together with the saved progress and the fight records.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/battle/boss/BossItem_12.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "tests/harness/Dialogs.h"
#include "tests/journeys/fight/Fights.h"

namespace {

using namespace fights;
using namespace test;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLocked = 0;
constexpr int kOpen = 1;
constexpr int kBeaten = 2;

// Starts on the boss page, with that many bosses beaten today.
void StartAtTheLadder(Game& game, int beaten = 0, int map = 12) {
    // With 11 beaten, entries 0 to 10 are beaten and entry 11, which is boss12, is open. The count
    // must stay below the number of entries, because the next one is opened through at().
    game.Start(MidPlayer, [=](DataManager& data) {
        At(map, 1)(data);
        std::fill_n(data.localData.bigBossStatus.begin(), beaten, kBeaten);
        data.localData.bigBossStatus.at(beaten) = kOpen;
        data.localData.noviceGuide13 = 0;
    });
    GoTo("bossBtn");
}

TEST(BossChallenge, TheTwelfthWinOpensTheChestAndThenTheDoor) {
    Game game;
    StartAtTheLadder(game, 11);
    game.Shot("ladder");
    // Eleven wins are not enough: the lock stays on and no reward panel comes up.
    Tap("boxBtn");
    EXPECT_TRUE(FindVisible("bossLockImage"));
    EXPECT_FALSE(FindVisible("maskPanel"));

    Tap("boss12/clickBtn");
    RunSeconds(0.6f);
    game.Shot("boss-intro");
    EXPECT_EQ(AwaitFight().bigLevel, 12);
    RunSeconds(1.6f);
    game.Shot("boss-fight");
    Win();
    // Read after the win and before collecting, so the gain has to come from the reward panel.
    const int stones = game.Player().intensify;
    Collect("RewardPanel_2");
    EXPECT_GT(game.Player().intensify, stones);
    EXPECT_EQ(game.Local().bigBossStatus.at(11), kBeaten);
    // The next boss opens across the border of the group, before the chest is emptied or the door
    // used.
    EXPECT_EQ(game.Local().bigBossStatus.at(12), kOpen);
    EXPECT_EQ(Model().gameStatu, GameStatu::onHookGame);
    EXPECT_THAT(game.Records("fight2"), ElementsAre(ContainsRegex(R"(isPass_True.*fightTime_[0-9]+\.[0-9]+\|)")));
    EXPECT_FALSE(FindVisible("bossLockImage"));

    const int diamonds = game.Player().diamond;
    Tap("boxBtn");
    Collect("RewardPanel_2");
    // The chest belongs to the first group, hence index 0.
    EXPECT_EQ(game.Player().diamond, diamonds + MonsterConfigCtrl::Instance().GetBosssItem(0).diamond);
    WaitFor("doorBtn/helpHandImage");
    EXPECT_FALSE(FindVisible("boxBtn"));
    game.Shot("door");

    Tap("doorBtn");
    EXPECT_EQ(TextOf("groups/levelText"), "Level 2");
    EXPECT_TRUE(FindVisible("boss1/open"));
    // Going through the door marks its hint as seen; the setup had put this back to 0 so that the
    // hand would appear.
    EXPECT_EQ(game.Local().noviceGuide13, 1);
    // This is entry 13 now. Only entry 12 is open, so the tap must give a message and start no
    // fight.
    Tap("boss2/clickBtn");
    EXPECT_EQ(Toast(), "DontUnlock!");
    EXPECT_FALSE(FindVisible("bossView"));
    game.Shot("second-group");
}

TEST(BossChallenge, TheDoorStaysShutUntilTheNinthMapIsPassed) {
    Game game;
    // Twelve wins are enough for the chest, but the player is still on map 9, so the door has to
    // stay away after the chest is emptied.
    StartAtTheLadder(game, 12, 9);
    Tap("boxBtn");
    Collect("RewardPanel_2");
    EXPECT_EQ(game.Local().hadBigBossBoxRewards.at(0), 1);
    EXPECT_FALSE(FindVisible("doorBtn"));
    EXPECT_FALSE(FindVisible("maskPanel"));
}

TEST(BossChallenge, TheBossesAreAsStrongAsThoseOfMapsJustBehindThePlayer) {
    Game game;
    StartAtTheLadder(game, 0, 10);
    // One row per group and one number per boss: the map whose last monster lends its health and
    // attack. Boss 13, for example, is the first of the second row and has the values of map 6,
    // though its own bigLevel is 13. The monster level is 40 throughout.
    const std::vector<std::vector<int>> references{{6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8},
                                                   {6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8},
                                                   {7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8}};
    const auto groups = Visible("groups")->FindAllInChildren<BossItem_12>();
    for (int map = 0; map < 36; ++map) {
        const MonsterConfig& boss = groups.at(map / 12)->monsterConfigs.at(map % 12);
        const MonsterConfig& like =
            MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(references[map / 12][map % 12]).back();
        EXPECT_EQ(std::tuple(boss.bigLevel, boss.hp, boss.attack, boss.monsterLevel),
                  std::tuple(map + 1, like.hp, like.attack, 40));
    }
}

TEST(BossChallenge, LeavingAsksFirstAndFarmingResumes) {
    Game game;
    StartAtTheLadder(game);
    Tap("boss1/clickBtn");
    GoTo("fightBtn");
    game.Shot("leave-question");
    Tap("BossFightTipPanel/continueBtn");
    EXPECT_EQ(Model().gameStatu, GameStatu::bossGame);
    // The return button can be tapped again, so the question no longer covers the fight.
    EXPECT_TRUE(CanTap(Visible("returnBtn")));

    GoTo("fightBtn");
    GoTo("BossFightTipPanel/exitBtn");
    EXPECT_EQ(Model().gameStatu, GameStatu::onHookGame);
    EXPECT_FALSE(FindVisible("bossView"));
    EXPECT_TRUE(CanTap(Visible("damageBtn")));
    EXPECT_EQ(AwaitFight().bigLevel, 12);

    GoTo("bossBtn");
    Tap("boss1/clickBtn");
    // Leaving by the return button ends the fight at once, so the page switch that follows has
    // nothing to ask. Neither way of leaving counts as a result: the boss stays open and no record
    // is written.
    Tap("returnBtn");
    GoTo("fightBtn");
    EXPECT_FALSE(FindVisible("BossFightTipPanel"));
    EXPECT_EQ(game.Local().bigBossStatus.at(0), kOpen);
    EXPECT_TRUE(game.Records("fight2").empty());
}

TEST(BossChallenge, ADefeatUnderTheQuestionClosesIt) {
    Game game;
    StartAtTheLadder(game);
    Tap("boss1/clickBtn");
    GoTo("fightBtn");
    // The hero falls while the question is still on screen. Both the question and the boss view
    // have to close without an answer.
    Lose();
    RunSeconds(0.5f);
    EXPECT_FALSE(FindVisible("BossFightTipPanel"));
    EXPECT_FALSE(FindVisible("bossView"));
    EXPECT_EQ(Model().gameStatu, GameStatu::onHookGame);
    EXPECT_THAT(game.Records("fight2"), ElementsAre(HasSubstr("isPass_False|")));
    EXPECT_THAT(game.Records("fight1"), ElementsAre(HasSubstr("isPass_False|")));
}

TEST(BossChallenge, QuittingOnAWaitingRewardKeepsTheWin) {
    Game game;
    // The session ends with the reward panel still up. The second start gets no preset, so it
    // shows what was kept: the stones, the win and the next boss opened.
    game.EarlierLife([&] {
        StartAtTheLadder(game);
        Tap("boss1/clickBtn");
        Win();
        WaitFor("RewardPanel_2");
    });
    game.Start();
    EXPECT_GT(game.Player().intensify, 500);
    EXPECT_EQ(game.Local().bigBossStatus.at(0), kBeaten);
    EXPECT_EQ(game.Local().bigBossStatus.at(1), kOpen);
}

TEST(BossChallenge, MidnightResetsTheLadderEvenUnderAWaitingReward) {
    Game game({}, "2026-03-10 23:59:00");
    StartAtTheLadder(game, 5);
    // The game starts one minute before midnight and some seconds have gone by, so the countdown
    // is already below a minute.
    EXPECT_THAT(TextOf("groups/timeText"), testing::StartsWith("00:00:"));
    Tap("boss6/clickBtn");
    Win();
    const int stones = game.Player().intensify;
    // A full minute passes midnight however long the fight took, and the reward panel stays open
    // over the reset.
    RunSeconds(60);
    EXPECT_TRUE(FindVisible("boss1/open"));
    EXPECT_TRUE(FindVisible("boss6/locked"));

    Collect("RewardPanel_2");
    EXPECT_GT(game.Player().intensify, stones);
    // Collecting late still pays the stones, but it must not write yesterday's win into the new
    // ladder: boss6 stays locked and boss7 isn't opened.
    EXPECT_EQ(game.Local().bigBossStatus.at(5), kLocked);
    EXPECT_EQ(game.Local().bigBossStatus.at(6), kLocked);
}

}  // namespace
