/*
 * Checks how server addresses are parsed, then runs the built game, its server and its scripted
 * driver as separate processes. These are judged by exit status, printed text and the files they
 * leave in the test's temporary folder. ExpectRefusal covers the runs that must fail, and
 * SavedPlayer reads back what a run saved, to be compared with the server's store or with another
 * run.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "app/Options.h"
#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/platform/Application.h"
#include "game/data/saves/SaveText.h"
#include "standins/server/AccountStore.h"
#include "tests/app/Program.h"
#include "tests/support/TcpListener.h"
#include "tests/support/Test.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

constexpr const char* kInGame = "Scene初始化 : [GameScene]";

// A status above 0 rules out both success and the -1 that Wait gives for a crash or a timeout.
// Exactly one line may be printed, so a second message fails too.
void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason, const std::string& input = {}) {
    Program program(command, input);
    EXPECT_GT(program.Wait(), 0) << reason;
    EXPECT_THAT(program.Errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.Errors(), '\n'), 1) << program.Errors();
}

std::string SavedPlayer(const std::string& dataFolder) {
    return Text::DecodeUtf8(Files::Read(dataFolder + "/saves/PlayerData.json").value());
}

}  // namespace

TEST(Options, AServerAddressIsAHostWithOrWithoutAPort) {
    EXPECT_EQ(ParseServerAddress("example.org"), (ServerAddress{"example.org", 6666}));
    EXPECT_EQ(ParseServerAddress("10.0.0.2:65535"), (ServerAddress{"10.0.0.2", 65535}));
    EXPECT_EQ(ParseServerAddress("[::1]:7"), (ServerAddress{"::1", 7}));
    EXPECT_EQ(ParseServerAddress("[::1]"), (ServerAddress{"::1", 6666}));
    // 65536 is one more than the highest port, and an IPv6 address needs brackets, as its colons
    // could not be told from the one before a port.
    for (const char* bad : {"", ":80", "host:", "host:x", "host:65536", "host:-1", "::1", "[::1", "a b"}) {
        EXPECT_THROW(ParseServerAddress(bad), std::invalid_argument) << bad;
    }
}

TEST(Programs, HelpAndVersionStartNothing) {
    for (const std::string name : {"brasklet", "brasklet-server"}) {
        Program help({name, "--help"});
        Program version({name, "--version"});
        EXPECT_EQ(help.Wait(), 0);
        EXPECT_THAT(help.Output(), HasSubstr("--data-dir DIR"));
        EXPECT_EQ(version.Wait(), 0);
        EXPECT_THAT(version.Output(), testing::MatchesRegex(name + " [0-9.]+\n"));
    }
    EXPECT_FALSE(fs::exists(test::TempFolder() + "/brasklet"));
}

TEST(Programs, BadInputGivesOneClearLine) {
    // A folder cannot be made below a plain file, so this path fails whatever the user's
    // permissions.
    const std::string belowAFile = test::TempFolder() + "/file/data";
    Files::Write(test::TempFolder() + "/file", "");
    const std::string badSettings = test::TempFolder() + "/settings";
    Files::CreateFolder(badSettings);
    Files::Write(badSettings + "/settings.json", "{");
    const test::TcpListener taken;

    ExpectRefusal({"brasklet", "--fullscreen"}, "--fullscreen");
    ExpectRefusal({"brasklet", "--server", "host:port"}, "'host:port' is not HOST");
    ExpectRefusal({"brasklet", "--scene", "Nowhere"}, "no scene named Nowhere");
    ExpectRefusal({"brasklet", "--scene", "GameScene"}, "GameScene is reached through LoadScene");
    ExpectRefusal({"brasklet", "--data-dir", belowAFile}, "cannot use the data folder " + belowAFile);
    // The games started above have ended, so it is this test process that must count as the
    // running game.
    ExpectRefusal({"brasklet", "--data-dir", Application::DataFolder()}, "another game is running");
    ExpectRefusal({"brasklet", "--data-dir", badSettings}, "settings.json");
    ExpectRefusal({"brasklet-server", "--data-dir", belowAFile}, belowAFile);
    ExpectRefusal({"brasklet-server", "--listen", "127.0.0.1:" + std::to_string(taken.Port())}, "cannot listen");
}

TEST(Programs, MissingContentAndAMalformedTemplateAreNamed) {
    const fs::path copy = fs::path(test::TempFolder()) / "copy";
    const std::string game = copy / "bin/brasklet";
    fs::create_directories(copy / "bin");
    fs::copy_file(Program::PathOf("brasklet"), game);
    // The copied program looks for its content relative to itself, so it finds none here.
    ExpectRefusal({game}, "content");

    fs::create_directories(copy / "share");
    // Only the content is changed below, so only that is really copied.
    fs::create_directory_symlink(Program::PathOf("../share/generated"), copy / "share/generated");
    fs::copy(Program::PathOf("../share/content/"), copy / "share/content", fs::copy_options::recursive);
    Files::Write(copy / "share/content/Resources/Prefabs/Panel/NoWebPanel.xml",
                 "<Node name='NoWebPanel'>\n  <Label name='webText' fontSise='3'/>\n</Node>");
    ExpectRefusal({game}, "NoWebPanel.xml:2");
    // The malformed template is still there, so this also needs the fonts to be read first and
    // their failure to end the start.
    Files::Write(copy / "share/content/Resources/Fonts.xml", "<Fonts><Font file='/nowhere.otf'/></Fonts>");
    ExpectRefusal({game}, "Fonts.xml:1: cannot open the font");
}

TEST(Programs, ASignalSavesAndUploadsBeforeTheGameEnds) {
    const std::string folder = test::TempFolder() + "/brasklet";
    std::string earlier;
    for (const int signal : {SIGTERM, SIGINT}) {
        Program game({"brasklet"});
        ASSERT_TRUE(game.AwaitOutput(kInGame)) << game.Errors();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("error")));

        const std::string saved = SavedPlayer(folder);
        EXPECT_GT(SaveText::ReadPlayerData(saved).curGameTime, earlier);
        // The second round must get account 1 again: had it registered a new one, account 1 would
        // still hold the first round's save, whose game time is earlier.
        EXPECT_EQ(AccountStore(folder + "/server").PlayerData(1), saved);
        earlier = SaveText::ReadPlayerData(saved).curGameTime;
    }
}

TEST(Programs, TheGamePlaysAgainstAServerOfItsOwn) {
    const std::string serverFolder = test::TempFolder() + "/elsewhere";
    Program server({"brasklet-server", "--data-dir", serverFolder, "--listen", "127.0.0.1:0"});
    // The newline shows that the whole line is out. Its last word is the address, with the port
    // that the system chose in place of 0.
    ASSERT_TRUE(server.AwaitOutput("\n"));
    const std::string address(Text::Trim(Text::Split(server.Output(), ' ').back()));

    Program game({"brasklet", "--server", address});
    ASSERT_TRUE(game.AwaitOutput(kInGame)) << game.Errors();
    // The game goes first, so that the server is still there to take its last upload.
    for (Program* program : {&game, &server}) {
        program->Signal(SIGTERM);
        EXPECT_EQ(program->Wait(), 0);
    }
    EXPECT_EQ(AccountStore(serverFolder + "/server").PlayerData(1), SavedPlayer(test::TempFolder() + "/brasklet"));
    EXPECT_FALSE(fs::exists(test::TempFolder() + "/brasklet/server"));
}

TEST(Drive, TheSameSeedGivesTheSameRun) {
    const auto play = [](const std::string& name, const std::string& seed) {
        // A folder for each run, so that none continues another's save.
        const std::string folder = test::TempFolder() + "/" + name;
        Program drive({"brasklet-drive", "--data-dir", folder, "--seed", seed, "--save", "mid"},
                      "start\nadvance 40\nrestart 10\nstart\nadvance 40\ntree\n");
        EXPECT_EQ(drive.Wait(), 0) << drive.Errors();
        return SavedPlayer(folder) + drive.Output();
    };
    const std::string first = play("first", "4");
    EXPECT_EQ(play("again", "4"), first);
    // Shows that the seed matters, without which the equality above would prove little.
    EXPECT_NE(play("other", "5"), first);
}

TEST(Drive, AFailedCommandEndsTheRunAndSaysWhereAndWhy) {
    ExpectRefusal({"brasklet-drive"}, "input:4: tap nothing: nothing is not visible",
                  "# a comment\n\nrestart\ntap nothing\n");
    ExpectRefusal({"brasklet-drive"}, "no such command", "jump\n");
    ExpectRefusal({"brasklet-drive"}, "no such record", "expect-record signin\n");
    // Even an advance of 0 counts as past the launch.
    ExpectRefusal({"brasklet-drive"}, "before the launch", "advance 0\nsave mid\n");
}
