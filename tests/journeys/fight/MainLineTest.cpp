/*
 * Plays the main line stage by stage: Win and Lose decide the fights, and the player's data, the
 * visible nodes and the uploaded records are then compared with what that outcome must leave
 * behind. Rewards are measured as a difference in coins against the boss's row in the monster
 * tables. The steps of a test build on each other, since a fight starts from the progress that the
 * one before it left.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "framework/core/GI.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/data/GameEvents.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/RoleData.h"
#include "tests/journeys/fight/Fights.h"

namespace {

using namespace fights;
using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

// The boss is the last row of a map, so the expected reward follows the table when its numbers
// change.
int BossCoins(int map) {
    return MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(map).back().coin;
}

TEST(MainLine, LoseToTheBossFarmTryAgainWinCollectAndEnterTheNextMap) {
    Game game;
    game.Start(EarlyPlayer, At(1, 12));
    EXPECT_EQ(AwaitFight().monsterType, MonsterType::bigBoss);
    EXPECT_FALSE(FindVisible("toBossBtn"));

    Lose();
    EXPECT_TRUE(FindVisible("toBossBtn"));
    EXPECT_TRUE(FindVisible("mainView/winSkeletonGraphic"));
    RunSeconds(1);
    game.Shot("defeat");
    // The defeat steps the player back from stage 12 to 11 and sets isBossFail. The farming still
    // begins at stage 1.
    EXPECT_EQ(game.Player().curChallengeSmallLevel, 11);
    EXPECT_EQ(game.Player().isBossFail, 1);

    // Eleven stages and then stage 1 again: the farm wraps round before the boss, while the title
    // goes on showing (12/12).
    for (const int stage : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}) {
        EXPECT_EQ(AwaitFight().smallLevel, stage);
        EXPECT_EQ(TextOf("passLevelValueText"), "(12/12)");
        Win();
    }
    game.Shot("farming");

    Tap("toBossBtn");
    EXPECT_EQ(AwaitFight().smallLevel, 12);
    EXPECT_FALSE(FindVisible("toBossBtn"));
    Win();
    // Read after the win but before the pop-up is collected, so that the later sum holds the
    // boss's coins and nothing else.
    const int coins = game.Player().coin;
    RunSeconds(1);
    game.Shot("cleared");
    EXPECT_FALSE(FindVisible("RewardPanel"));
    Collect("RewardPanel");
    EXPECT_EQ(game.Player().coin, coins + BossCoins(1));

    WaitFor("GetSkinPanel");
    RunSeconds(1);
    TapAt({-520, 900});
    WaitFor("sceneStartTween");
    RunSeconds(2);
    game.Shot("map-story");
    RunSeconds(2.2f);
    game.Shot("map-name");
    const MonsterConfig next = AwaitFight();
    EXPECT_EQ(std::pair(next.bigLevel, next.smallLevel), std::pair(2, 1));
    EXPECT_EQ(TextOf("levelTitle/levelText"), "2");
    EXPECT_EQ(TextOf("levelTitleText"), "Millbrook Farm");
    // The twelve farmed wins add no record. The stage in a record matches the progress after the
    // fight: 11 is where the defeat put the player, and 13 is one past the boss.
    EXPECT_THAT(game.Records("fight1"),
                ElementsAre(StartsWith("curLevel_1-11|isPass_False|"), StartsWith("curLevel_1-13|isPass_True|")));
    EXPECT_EQ(game.Records("new7").size(), 1u);
    EXPECT_EQ(game.Records("new8").size(), 1u);
}

// The quit falls once before the pop-up has appeared and once while it is open. The first life
// still has 0 coins after the win, and the second must start on map 2 with exactly the boss's
// coins, neither lost nor paid twice.
TEST(MainLine, QuittingOnAWaitingRewardKeepsIt) {
    for (const bool duringTheBanner : {true, false}) {
        Game game;
        game.EarlierLife([&] {
            game.Start(EarlyPlayer, [](DataManager& data) {
                At(1, 12)(data);
                data.playerData.coin = 0;
            });
            Win();
            if (!duringTheBanner) WaitFor("RewardPanel");
            EXPECT_EQ(game.Player().coin, 0);
        });
        game.EarlierLife([&] {
            game.Start();
            EXPECT_EQ(game.Player().curChallengeBigLevel, 2);
            EXPECT_EQ(game.Player().coin, BossCoins(1));
        });
    }
}

// The stored map goes to 37, one past the last, while the fights are still those of map 36. No
// sceneStartTween may appear, as there is no new map to enter.
TEST(MainLine, AfterTheLastBossThePartyFarmsTheLastMap) {
    Game game;
    game.Start(LatePlayer, At(36, 12));
    AwaitFight();
    RunSeconds(1.6f);
    game.Shot("last-boss");
    Win();
    Collect("RewardPanel");
    EXPECT_FALSE(FindVisible("sceneStartTween"));
    EXPECT_EQ(AwaitFight().bigLevel, 36);
    EXPECT_EQ(game.Player().curChallengeBigLevel, 37);
    EXPECT_EQ(game.Player().isPasssAllLevel, 1);
}

TEST(MainLine, AChallengePaysAndLeavesTheProgressAlone) {
    Game game;
    game.Start(MidPlayer, At(12, 3));
    // The first challenge is left through changeBtn, and the second is won. Only the win pays,
    // with the coins of map 4's boss, and then the party is back at stage 3 of map 12.
    Model().mainFight->StartLevelFight(4);
    EXPECT_EQ(AwaitFight().bigLevel, 4);
    EXPECT_EQ(TextOf("passLevelValueText"), "(12/12)");
    EXPECT_FALSE(FindVisible("startPlayBtn"));
    Tap("changeBtn");
    EXPECT_EQ(Model().gameStatu, GameStatu::onHookGame);

    const int coins = game.Player().coin;
    Model().mainFight->StartLevelFight(4);
    Win();
    Collect("RewardPanel");
    EXPECT_EQ(game.Player().coin, coins + BossCoins(4));
    const MonsterConfig farmed = AwaitFight();
    EXPECT_EQ(std::pair(farmed.bigLevel, farmed.smallLevel), std::pair(12, 3));
    EXPECT_FALSE(FindVisible("changeBtn"));
}

TEST(MainLine, ANewHeroJoinsAtOnceAndANewFormationAtTheNextStage) {
    Game game;
    game.Start(MidPlayer, At(12, 1));
    AwaitFight();
    const Ref<BaseRole> archer = Model().roleItemDic.at(RoleType::Archer);

    game.Player().hadNewRoleTween.at(ToIndex(RoleType::Mage)) = 1;
    Model().AddRoleType(RoleType::Mage);
    GI::EventCtrl().PostEvent(AddNewRoleEvent{});
    RunFrames(2);
    EXPECT_EQ(AllVisible("mainView/backRow/feet").size(), 2u);
    EXPECT_TRUE(Model().roleItemDic.at(RoleType::Mage)->GetIsActivate());

    std::swap(Model().roleTypes1().at(0), Model().roleTypes2().at(0));
    GI::EventCtrl().PostEvent(ChangeOfPositionEvent{});
    RunFrames(2);
    EXPECT_EQ(Model().firstRoleList.at(0), archer);
    Win();
    // secondRoleList is the front row and firstRoleList the back one. References are compared, so
    // it is the same unit that changes rows and not a new archer.
    EXPECT_EQ(Model().secondRoleList.at(0), archer);
    EXPECT_TRUE(archer->GetNode()->IsWithin(Visible("mainView/frontRow").Get()));
}

TEST(MainLine, TheFirstSignInIsOfferedOnReachingTheFifthStage) {
    Game game;
    // The edit is written out because At marks the player as having signed in before, which would
    // hold the offer back. From stage 3 the first win reaches 4 and the second reaches 5.
    game.Start(EarlyPlayer, [](DataManager& data) {
        data.playerData.curChallengeSmallLevel = 3;
        data.localData.hadSignPanel = 0;
    });
    Win();
    EXPECT_FALSE(FindVisible("SignPanel"));
    Win();
    EXPECT_TRUE(FindVisible("SignPanel"));
    EXPECT_EQ(game.Local().hadSignPanel, 1);
}

TEST(MainLine, AFightKeepsItsPaceWhileAnotherPageIsShown) {
    Game game;
    // Against so weak a monster every blow hits, so their number owes nothing to chance.
    game.Start(LatePlayer, At(2, 1));
    int blows = 0;
    GI::EventCtrl().AddEvent<RoleDamageEvent>(Owner::Forever(), [&] { ++blows; });
    // Gives the blows struck in 20 s and the frames from there through a win to the next fight. It
    // goes back to stage 1 each time, so that both runs meet the same monster.
    const auto play = [&] {
        Game::Player().curChallengeSmallLevel = 1;
        Model().SetOnHook();
        RoleData& monster = *Model().monsterList.at(0)->roleData;
        // With so many hit points the monster outlasts the 20 s, and no change of stage cuts the
        // count short.
        monster.monsterConfig->hp = 900'000'000;
        monster.UpdateRoleData(true);
        RunFrames();
        blows = 0;
        RunSeconds(20);
        const int struck = blows;
        const std::int64_t before = Clock::FrameCount();
        Win();
        AwaitFight();
        return std::pair(struck, Clock::FrameCount() - before);
    };
    const auto watched = play();
    // Without this, two runs in which nobody strikes would pass as equal.
    EXPECT_GT(watched.first, 30);
    GoTo("heroBtn");
    EXPECT_EQ(play(), watched);
}

}  // namespace
