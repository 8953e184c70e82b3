/*
 * Plays a script against the game, with a child process for each life of it. main fills
 * DriveOptions from the command line; Drive sets up the folders, the seed, the script and the
 * game, and starts lives for as long as they end with kRestart; Live feeds the script's commands
 * to a Driver. A life ends with 0 when all went well and with 1 when errors were logged.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Script.h"
#include "tests/harness/TemporaryFolder.h"

namespace {

// How a life's process tells that another is to follow.
constexpr int kRestart = 75;
// Further errors are still counted, and so still fail the run.
constexpr int kMostErrorsShown = 10;

struct DriveOptions {
    Options game;
    std::int64_t seed = 1;
    std::string time = test::kStartTime;
    test::Player save = test::NewPlayer;
    bool showLog = false;
    std::string script;
};

// Runs commands up to a restart or the end of the script, and quits.
int Live(test::GameRun& game, Script& script, bool showLog) {
    // Static, because the sink stays set after Live returns and must not refer to a local that is
    // gone.
    static int errors = 0;
    Console::SetSink([showLog](Console::Severity severity, std::string_view text) {
        if (severity == Console::Severity::Error) {
            if (++errors <= kMostErrorsShown) fmt::print(stderr, "error: {}\n", text);
        } else if (showLog) {
            fmt::print("log: {}\n", text);
        }
    });

    Driver driver(game);
    // The wish for a restart is looked at before reading, so the line after that command is left
    // for the next life.
    while (const auto line = driver.RestartWanted() ? std::nullopt : script.NextCommand()) {
        try {
            driver.Run(*line);
            // Checked after each command, so that the message names the line at which the error
            // came up.
            if (errors > 0) throw std::runtime_error("the game logged an error");
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}: {}", script.Place(), *line, error.what()));
        }
    }
    // A script without any command that launches still starts the game once. Errors logged here or
    // while quitting are caught by the check below.
    driver.Launch();
    game.Quit();
    if (errors > 0) return 1;
    return driver.RestartWanted() ? kRestart : 0;
}

int Drive(const DriveOptions& options) {
    Resources::Locate();
    const test::TemporaryFolder temporary;
    // What the skill editor writes lasts for this run, and leaves the game's own content alone.
    Resources::Overlay(temporary.path + "/content");
    Application::OpenDataFolder(options.game.dataDir.empty() ? temporary.path : options.game.dataDir);
    Random::Seed(options.seed);
    Script script(options.script);
    test::GameRun game(options.game, options.time);
    game.Prepare(options.save);

    int status = kRestart;
    while (status == kRestart) status = test::RunInChild([&] { return Live(game, script, options.showLog); });
    // The place is right even in the parent, because the count of lines read is shared with the
    // child.
    if (status > 1) throw std::runtime_error(fmt::format("{}: the game crashed ({})", script.Place(), status));
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet-drive", "Plays the game from a script, without a display; see docs/testing.md.");
    DriveOptions options;
    options.game.Declare(commandLine);
    commandLine.AddOption("--seed", "N", "The seed of the game's random numbers",
                          [&](const std::string& text) { options.seed = Numbers::Parse<std::int64_t>(text); });
    commandLine.AddOption("--time", "TEXT", "The local server's time at the start", options.time);
    commandLine.AddOption("--save", "early|mid|late", "Start from a ready-made save",
                          [&](const std::string& name) { options.save = Driver::PlayerNamed(name); });
    commandLine.AddFlag("--log", "Print the game's whole log, not only its errors", options.showLog);
    commandLine.AddOption("script", "FILE", "The commands; by default the standard input", options.script);
    return commandLine.Run(argc, argv, [&] { return Drive(options); });
}
