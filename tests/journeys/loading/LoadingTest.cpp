/*
 * Starts the game through the harness and watches the loading screen while it waits for both its
 * own bar and the server's answer. The tests read the result from the shown texts, the
 * "loadingend" records and the log. Where two lives matter, EarlierLife plays the first to its end
 * and the next Start carries on from what that life left behind.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/scene/Scenes.h"
#include "game/model/GameModel.h"
#include "game/net/EntireManager.h"
#include "tests/harness/Game.h"

namespace {

using namespace test;

TEST(Loading, QuickAnswersWaitForTheBarAndTheGameStartsOnce) {
    Game game;
    game.Prepare(MidPlayer);
    game.Launch();
    EXPECT_EQ(TextOf("tipText"), "Loading the game...");

    RunSeconds(1.9f);
    EXPECT_TRUE(game.Records("loadingend").empty());
    EXPECT_THAT(game.ServerCopy(), testing::HasSubstr("200000")) << "a first login hands over the local progress";
    RunSeconds(0.2f);
    EXPECT_EQ(TextOf("tipText"), "Loading complete, entering the game...");

    game.AwaitGameScene();
    EXPECT_EQ(game.Records("loadingend").size(), 1u);
    EXPECT_TRUE(RunUntil([] { return Logged("finish init") == 1; }));
}

TEST(Loading, WithoutAServerTheShowGoesOnUntilOneAnswers) {
    Game game;
    game.Launch();
    game.StopServer();

    // The hero is big from 1.7 s on, for five seconds.
    RunSeconds(4);
    EXPECT_EQ(Visible("roleSkeleton")->scale.x, 4);
    game.Shot("loading");
    RunSeconds(3.5f);
    EXPECT_EQ(Visible("roleSkeleton")->scale.x, 2);
    RunSeconds(4);
    EXPECT_EQ(Visible("roleSkeleton")->scale.x, 4);
    EXPECT_EQ(TextOf("bar/label"), "90.0%");
    EXPECT_EQ(TextOf("tipText"), "Loading the game...");

    std::set<std::string> tips{TextOf("tips")};
    RunSeconds(3);
    tips.insert(TextOf("tips"));
    TapAt({});
    tips.insert(TextOf("tips"));
    EXPECT_EQ(tips.size(), 3u) << "time and a tap each bring the next tip";

    game.StartServer();
    game.AwaitGameScene();
    EXPECT_EQ(Scenes::ActiveName(), "GameScene");
}

TEST(Loading, TheServersCopyReplacesASaveWithFiveHundredDiamondsTooMany) {
    Game game;
    game.EarlierLife([&] { game.Start(MidPlayer); });
    game.EarlierLife([&] {
        // 2500 is 500 above the 2000 on the server, so the server's copy wins and 2000 is shown.
        // With 2499 the gap is 499 and the local save stays.
        game.Start(nullptr, [](DataManager& data) { data.playerData.diamond = 2500; });
        EXPECT_EQ(TextOf("TopBar/diamonds/label"), "2000");
    });
    game.Start(nullptr, [](DataManager& data) { data.playerData.diamond = 2499; });
    EXPECT_EQ(TextOf("TopBar/diamonds/label"), "2499");
}

TEST(Loading, ALaterLoginLeavesTheRunningGameAlone) {
    Game game;
    game.EarlierLife([&] { game.Start(MidPlayer); });
    game.Start();
    GameModel::Instance().AddDiamond(1000);
    // Taken before the login so that the wait ends on a new log line, not on one from the start.
    const int timesSet = Logged("webTime:");

    EntireManager::Instance().NetCtrl->TouristLogin();
    ASSERT_TRUE(RunUntil([&] { return Logged("webTime:") > timesSet; }, 5));
    EXPECT_EQ(game.Player().diamond, 3000);
    // One record from each of the two lives; the extra login must not add a third.
    EXPECT_EQ(game.Records("loadingend").size(), 2u);
}

}  // namespace
