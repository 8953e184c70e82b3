/*
 * Plays the game against its server through restarts, crashes, lost connections and damaged saves,
 * and checks which copy of the progress survives. A test makes its history in an earlier or a
 * crashed life, harms the device or the server if the case needs it, and then starts the game
 * again or reads what was left. The expectations compare the running game's data, the files on the
 * device and the server's copy. Saves and uploads hang on the heartbeat, so the waits matter: 31
 * seconds are enough for one beat.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "engine/platform/Application.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/data/saves/SaveText.h"
#include "game/net/EntireManager.h"
#include "tests/harness/Game.h"

using test::Logged;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr const char* kSaveFiles[] = {"PlayerData.json", "LocalData.json", "NetData.json"};

INetController& Net() {
    return *EntireManager::Instance().NetCtrl;
}

PlayerData SavedPlayer() {
    return SaveText::ReadPlayerData(test::Game::SavedText("PlayerData.json"));
}

// A player whose progress the server knows, and whose device is then damaged.
class LostSaves : public testing::Test {
protected:
    LostSaves() {
        // This life has to end before a test body does its damage: the server then knows
        // MidPlayer's progress.
        game.EarlierLife([&] { game.Start(test::MidPlayer); });
    }

    void ExpectProgressToComeBack() {
        // No player is prepared here, so map 12, the 2,000 diamonds and level 40 have to come from
        // the server.
        game.Start();
        EXPECT_EQ(game.Player().curChallengeBigLevel, 12);
        EXPECT_EQ(game.Player().diamond, 2000);
        EXPECT_EQ(game.Data().curRoleDataDic.at(RoleType::Archer)->level, 40);
        EXPECT_THAT(game.Local().roleTypes1, testing::Contains(RoleType::Archer));
        test::RunSeconds(31);
        EXPECT_EQ(SaveText::ReadPlayerData(game.ServerCopy()).curChallengeBigLevel, 12);
    }

    test::Game game;
};

}  // namespace

TEST(ServerLink, ANewDeviceRegistersAndUploadsAndARestartLogsIn) {
    test::Game game;
    game.EarlierLife([&] {
        game.Start();
        EXPECT_EQ(Logged("发送协议：ReqRegisterUser"), 1);
        EXPECT_NE(game.ServerCopy(), "");
    });
    game.Start();
    EXPECT_EQ(Logged("发送协议：ReqRegisterUser"), 0);
    EXPECT_EQ(Net().NData().cacheUserId, 1);
    EXPECT_EQ(game.Player().firstTime, test::kStartTime);
    EXPECT_THAT(game.Records("firstonline"), SizeIs(1));
    EXPECT_THAT(game.Records("loadingend"), SizeIs(2));
}

TEST(ServerLink, ThePanelComesAndGoesWithTheServerAndRequestsArriveOnceAndInOrder) {
    test::Game game;
    game.Start(test::MidPlayer);
    const auto send = [](const char* content) { Net().Send(ReqUpload{.contentType = "probe", .content = content}); };
    send("1");
    // Request 2 is sent before the panel has come up and 3 while it is showing, so both stages of
    // a lost connection are covered.
    game.StopServer();
    send("2");
    test::WaitFor("NoWebPanel/saveText");
    test::RunSeconds(12);
    send("3");
    game.Shot("no-network");

    game.StartServer();
    EXPECT_TRUE(test::RunUntil([] { return !test::FindVisible("NoWebPanel"); }, 6));
    send("4");
    test::RunSeconds(40);
    EXPECT_THAT(game.Records("probe"), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(Logged("error code"), 0);
    EXPECT_TRUE(Net().IsConnect());
}

TEST(ServerLink, ACrashLosesNoMoreThanTheTimeSinceTheLastHeartbeat) {
    test::Game game;
    game.CrashedLife([&] {
        game.Start(test::MidPlayer);
        // The change is made in memory only, and a crash does not save on the way out, so a beat
        // within the 31 seconds has to.
        game.Player().hadCardCount = 77;
        test::RunSeconds(31);
    });
    EXPECT_EQ(SavedPlayer().hadCardCount, 77);
    EXPECT_EQ(game.ServerCopy(), game.SavedText("PlayerData.json"));
}

TEST(ServerLink, ProgressIsSavedAlsoWhileTheServerIsAway) {
    test::Game game;
    game.CrashedLife([&] {
        game.Start(test::MidPlayer);
        game.StopServer();
        // More than a beat passes without the server before the change, so the save must come from
        // a later beat that had no connection either.
        test::RunSeconds(36);
        game.Player().hadCardCount = 77;
        test::RunSeconds(31);
    });
    EXPECT_EQ(SavedPlayer().hadCardCount, 77);
}

// A reconnect starts the beat's count again, which must not leave more than a beat between two saves.
TEST(ServerLink, AReconnectKeepsTheSavesABeatApart) {
    test::Game game;
    game.CrashedLife([&] {
        game.Start(test::MidPlayer);
        test::RunSeconds(31);
        game.StopServer();
        test::RunSeconds(24);
        game.Player().hadCardCount = 77;
        game.StartServer();
        ASSERT_TRUE(test::RunUntil([] { return !test::FindVisible("NoWebPanel"); }, 6));
        // This is less than the 31 seconds that other tests allow for a beat, so a count begun at
        // the reconnect would not have run out yet. Since the last beat before the break, at least
        // 24 + 25 = 49 seconds have passed.
        test::RunSeconds(25);
    });
    EXPECT_EQ(SavedPlayer().hadCardCount, 77);
}

// Otherwise a device that then won many diamonds would be found too far ahead, and go back to an older copy.
TEST(ServerLink, WhatOnlyTheDeviceKeptReachesTheServerAtTheNextStart) {
    test::Game game;
    game.CrashedLife([&] {
        game.Start(test::MidPlayer);
        game.Player().hadCardCount = 77;
        DataManager::Instance().Save();
    });
    game.Start();
    // Five frames are far too few for a beat, so the upload has to be part of the start.
    test::RunFrames(5);
    EXPECT_EQ(SaveText::ReadPlayerData(game.ServerCopy()).hadCardCount, 77);
}

TEST(ServerLink, DiamondsWonJustBeforeQuittingAreKeptButForgedOnesAreNot) {
    test::Game game;
    game.EarlierLife([&] {
        game.Start(test::MidPlayer);
        game.Player().diamond = 9000;
    });
    game.EarlierLife([&] {
        game.Start();
        EXPECT_EQ(game.Player().diamond, 9000);
    });
    // The edit turns the saved 9,000 into 9,500 while the server still knows 9,000. The surplus is
    // refused, and the count goes back to 9,000.
    game.Start(test::NewPlayer, [](DataManager& data) { data.playerData.diamond += 500; });
    EXPECT_EQ(game.Player().diamond, 9000);
}

TEST(ServerLink, AServerThatHasForgottenTheDeviceLearnsItsProgressAgain) {
    test::Game game;
    game.EarlierLife([&] { game.Start(test::MidPlayer); });
    // The device keeps its user id, which the emptied server no longer knows: hence one NullUserId
    // error, and the progress is up again after a beat.
    std::filesystem::remove_all(Application::DataFolder() + "/server");
    game.Start();
    EXPECT_EQ(Logged("error code:NullUserId"), 1);
    test::RunSeconds(31);
    EXPECT_EQ(SaveText::ReadPlayerData(game.ServerCopy()).curChallengeBigLevel, 12);
}

TEST(ServerLink, TheFullestSaveReloadsToTheSameBytesAndFitsOneFrame) {
    test::Game game;
    game.Prepare(test::LatePlayer, [](DataManager& data) {
        const EquipCtrl& equips = EquipCtrl::Instance();
        const auto mythic = [&] {
            return equips.GetNewEquip(equips.mythicEquips.back()->spriteName, EquipRarity::mythic);
        };
        data.bagEquipData.resize(48);
        std::ranges::generate(data.bagEquipData, mythic);
        data.artifactEquips.resize(5);
        std::ranges::generate(data.artifactEquips, mythic);
    });
    const std::string player = game.SavedText("PlayerData.json");
    // With no player and an empty edit this loads the save and writes it out again, so a field
    // lost or changed on the way shows as a difference in the text.
    game.Prepare(test::NewPlayer, [](DataManager&) {});
    EXPECT_EQ(game.SavedText("PlayerData.json"), player);

    game.Start();
    EXPECT_THAT(SaveText::ReadPlayerData(game.ServerCopy()).bagSaveEquips, SizeIs(48));
}

TEST_F(LostSaves, ComeBackWhenTheFolderWasDeleted) {
    std::filesystem::remove_all(Application::SavesFolder());
    Application::OpenDataFolder(std::string(Application::DataFolder()));
    ExpectProgressToComeBack();
}

TEST_F(LostSaves, ComeBackWhenTheFilesWereEmptied) {
    for (const char* name : kSaveFiles) Files::Write(game.SavePath(name), "");
    ExpectProgressToComeBack();
}

TEST_F(LostSaves, ComeBackWhenTheFilesHoldGarbageWhichIsKept) {
    const std::string garbage = "{\"coin\":\x01\xff]]";
    for (const char* name : kSaveFiles) Files::Write(game.SavePath(name), garbage);
    ExpectProgressToComeBack();
    // The whole text is compared: the bad file has to be set aside before a new save is written
    // under its name.
    EXPECT_EQ(Files::Read(game.SavePath("PlayerData.json.damaged")), garbage);
    EXPECT_EQ(Files::Read(game.SavePath("LocalData.json.damaged")), garbage);
}
