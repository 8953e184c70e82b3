/*
 * Plays the game while its disk refuses writes, either through a file size limit or through a
 * saves folder without write permission, and checks that the old save survives. The fixture first
 * lives an earlier life that leaves a save with 7 tickets. The tests then cause their trouble in a
 * child process, because limits and privileges belong to a process and must not follow the parent.
 * The two tests of trouble at the start go on to play the old save in the untouched parent.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/Application.h"
#include "game/net/HeartBeat.h"
#include "tests/harness/Game.h"
#include "tests/soak/Saves.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Room for the beginning of a save, so that the write fails half way.
constexpr rlim_t kBytesOnAFullDisk = 300;

// A write past the limit raises SIGXFSZ, which by default ends the process; once ignored, the
// write fails with "File too large" instead. Only the soft limit moves, so it can be raised to the
// hard one again.
void SetDiskFull(bool full) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? kBytesOnAFullDisk : limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

// Root may write anywhere, so the process gives up its privileges.
void SetSavesReadOnly(bool readOnly) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, none), 0);
    // Without write permission on the folder no file in it can be created, renamed or deleted. Its
    // owner may still change the mode without privileges, which is how the permission comes back.
    fs::permissions(Application::SavesFolder(), fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

class Disk : public testing::Test {
protected:
    Disk() {
        game.EarlierLife(
            [&] { game.Start(test::EarlyPlayer, [](DataManager& data) { data.playerData.tickets = 7; }); });
    }

    static std::string Saved() {
        return test::Game::SavedText(DataManager::playerDataKey) + test::Game::SavedText(DataManager::localDataKey);
    }

    // Each trouble has its own shot, as the tests run side by side.
    void PlayThrough(void (*setTrouble)(bool), const std::string& reason, const std::string& shot) {
        test::ExpectError("cannot write " + game.SavePath(DataManager::playerDataKey) + ": " + reason);
        game.Start();
        const std::string before = Saved();
        setTrouble(true);
        game.Player().tickets = 8;
        // One second more than the interval, so that a beat falls within the wait.
        EXPECT_TRUE(
            test::RunUntil([] { return test::FindVisible("MyAlert") != nullptr; }, HeartBeat::BeatInterval + 1));
        EXPECT_EQ(test::TextOf("MyAlert"), "Could not save: " + reason);
        test::RunSeconds(0.4f);
        game.Pause(5);
        EXPECT_EQ(Saved(), before);
        EXPECT_FALSE(fs::exists(game.SavePath(DataManager::playerDataKey) + ".tmp"));

        setTrouble(false);
        game.Shot(shot);
        test::RunSeconds(HeartBeat::BeatInterval + 1);
        EXPECT_THAT(Saved(), HasSubstr(R"("tickets":8)"));
        EXPECT_THAT(game.ServerCopy(), HasSubstr(R"("tickets":8)"));
    }

    // The trouble ended with the child, so 7, the number from the earlier life, must load here.
    void ExpectTheOldSaveToPlay() {
        game.Start();
        soak::CheckNothingDamaged();
        EXPECT_EQ(game.Player().tickets, 7);
    }

    test::Game game;
};

TEST_F(Disk, ThatFillsUpIsReportedKeepsTheOldSaveAndIsUsedAgainOnceThereIsRoom) {
    test::InChildProcess([&] {
        test::ExpectError("accounts.db");
        PlayThrough(SetDiskFull, "File too large", "could-not-save-disk-full");
    });
}

TEST_F(Disk, ThatTurnsReadOnlyIsReportedKeepsTheOldSaveAndIsUsedAgainOnceItIsWritable) {
    test::InChildProcess([&] { PlayThrough(SetSavesReadOnly, "Permission denied", "could-not-save-read-only"); });
}

TEST_F(Disk, ThatIsFullAtTheStartIsRefusedByName) {
    test::InChildProcess([&] {
        SetDiskFull(true);
        EXPECT_THAT([&] { game.Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("accounts.db")));
        SetDiskFull(false);
    });
    ExpectTheOldSaveToPlay();
}

TEST_F(Disk, ThatIsReadOnlyAtTheStartIsRefusedByName) {
    test::InChildProcess([&] {
        const std::string& folder = Application::DataFolder();
        SetSavesReadOnly(true);
        EXPECT_THAT([&] { Application::OpenDataFolder(folder); },
                    ThrowsMessage<std::runtime_error>("cannot use the data folder " + folder + ": Permission denied"));
        SetSavesReadOnly(false);
    });
    ExpectTheOldSaveToPlay();
}

}  // namespace
