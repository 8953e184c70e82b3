/*
 * Plays a new save from the command line and turns the result into an exit code. The options are
 * parsed first, then Playthrough sets up error counting, the data folder and the random seed
 * before it starts the game. The test player runs until the chosen map has fallen or the time
 * limit is reached, and the diary it filled is judged at the end.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "tests/harness/GameRun.h"
#include "tests/harness/TemporaryFolder.h"
#include "tests/player/Verdict.h"
#include "tests/support/Screen.h"

namespace {

constexpr int kMostErrorsShown = 10;

struct PlaythroughOptions {
    std::int64_t seed = 1;
    int lastMap = StaticData::maxPassLevel;
    bool collector = false;
    std::string dataDir;
};

int Playthrough(const PlaythroughOptions& options) {
    // Static, so that the sink needs no capture and can still count after this function has
    // returned.
    static int errors = 0;
    Console::SetSink([](Console::Severity severity, std::string_view text) {
        // Errors past the tenth are not printed but still counted, so they fail the run too.
        if (severity == Console::Severity::Error && ++errors <= kMostErrorsShown)
            fmt::print(stderr, "error: {}\n", text);
    });
    Resources::Locate();
    // Declared before the game, so the folder is removed after the game has been destroyed.
    const test::TemporaryFolder temporary;
    Application::OpenDataFolder(options.dataDir.empty() ? temporary.path : options.dataDir);
    // Seeded before the start, so that the first random numbers of the game already follow from
    // the seed.
    Random::Seed(options.seed);
    test::GameRun game;
    game.Start();

    const auto style = options.collector ? player::Style::Collector : player::Style::Keen;
    player::Diary diary(game);
    try {
        player::TestPlayer(diary, style).Play(options.lastMap, player::kLongestGameSeconds);
    } catch (const std::exception& error) {
        // The screen is described here, while the game still stands; the new exception adds how
        // long the play had lasted.
        fmt::print(stderr, "{}", test::DescribeScreen());
        throw std::runtime_error(fmt::format("after {} s of play: {}", diary.Now(), error.what()));
    }
    const bool paceHolds = player::Judge(diary, style, options.lastMap);
    game.Quit();
    // The count is read after quitting, so an error during the shutdown fails the run even when
    // the pace holds.
    return paceHolds && errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet-playthrough",
                            "Plays a new save by taps and judges the pace; see docs/testing.md.");
    // Filled in by the parser through references, so it has to outlive the call of Run below.
    PlaythroughOptions options;
    commandLine.AddOption("--seed", "N", "The seed of the game's random numbers",
                          [&](const std::string& text) { options.seed = Numbers::Parse<std::int64_t>(text); });
    commandLine.AddOption("--maps", "N", "Stop when this map has fallen",
                          [&](const std::string& text) { options.lastMap = Numbers::Parse<int>(text); });
    commandLine.AddFlag("--collector", "Only collect: spend nothing and wear nothing", options.collector);
    commandLine.AddOption("--data-dir", "DIR", "A new folder in which to keep the save", options.dataDir);
    return commandLine.Run(argc, argv, [&] { return Playthrough(options); });
}
