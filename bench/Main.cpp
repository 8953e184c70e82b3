/*
 * Measures one named figure in this process, or all of them in turn, each in a child process. With
 * no name given, main goes to MeasureAll, which executes this same program once per table entry
 * with the name added. The child's main therefore takes the other branch, Measure, and prints the
 * name and value.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "app/CommandLine.h"
#include "bench/Figures.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "tests/harness/TemporaryFolder.h"
#include "tests/support/ChildProcess.h"

namespace {

constexpr int kDefaultWidth = 540;
// The picture of a large display, whatever the width asked for.
constexpr int kWideWidth = 1080;

struct Figure {
    const char* name;
    double (*measure)(int width);
};

// The order here is the order in which a full run measures and prints. The lambdas fit functions
// that take no width, or need a fixed one, to the common signature.
constexpr Figure kFigures[] = {
    {"speedup", [](int) { return bench::Speedup(); }},
    {"frame_cpu_ms", bench::FrameCpuMilliseconds},
    {"fps", bench::FramesPerSecond},
    {"fps_1080", [](int) { return bench::FramesPerSecond(kWideWidth); }},
    {"first_frame_ms", bench::FirstFrameMilliseconds},
    {"rss_mb", bench::PeakMemoryMegabytes},
    {"rss_growth_mb", [](int) { return bench::MemoryGrowthMegabytes(); }},
    {"minimised_cpu_percent", bench::MinimisedCpuPercent},
    {"visible_cpu_percent", bench::VisibleCpuPercent},
    {"still_cpu_percent", bench::StillCpuPercent},
};

const Figure* FigureNamed(const std::string& name) {
    const Figure* figure = std::ranges::find(kFigures, name, &Figure::name);
    // Called while the options are parsed, so an unknown name ends as a bad command line with
    // status 2.
    if (figure == std::end(kFigures)) throw std::invalid_argument("there is no figure named " + name);
    return figure;
}

int Measure(const Figure& figure, int width) {
    // Static, so that the sink can use it without a capture, and atomic, so that errors may be
    // logged from several threads at once.
    static std::atomic<bool> failed = false;
    Console::SetSink([](Console::Severity severity, std::string_view text) {
        // The exchange lets only the first error through to stderr; the later ones leave the flag
        // set.
        if (severity == Console::Severity::Error && !failed.exchange(true)) fmt::print(stderr, "error: {}\n", text);
    });
    Resources::Locate();
    // Declared before the measuring so that the folder lasts until the function returns or throws.
    const test::TemporaryFolder folder;
    Application::OpenDataFolder(folder.path);
    // A fixed seed starts the random numbers the same way for each run.
    Random::Seed(1);
    const double value = figure.measure(width);
    // A value measured while errors were logged is dropped: nothing goes to stdout and the run
    // fails with status 1.
    if (failed) throw std::runtime_error("the game logged an error");
    fmt::print("{} {:.2f}\n", figure.name, value);
    return 0;
}

// The program is started anew for each figure: a mere copy of this process would not count all of its memory.
int MeasureAll(int width) {
    const std::string pixels = std::to_string(width);
    int failures = 0;
    for (const Figure& figure : kFigures) {
        // execl returns only when it fails. A failed figure is counted and the remaining ones are
        // still measured.
        failures += test::RunInChild(
            [&] { return execl("/proc/self/exe", "brasklet-bench", "--width", pixels.c_str(), figure.name, nullptr); });
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet-bench", "Measures a five-hero late-game fight; see docs/benchmark.md.");
    int width = kDefaultWidth;
    // Stays null when no figure is named, which selects the full run.
    const Figure* only = nullptr;
    commandLine.AddOption("--width", "PIXELS", "The width of the picture; 540 by default",
                          [&](const std::string& text) {
                              width = Numbers::Parse<int>(text);
                              // Refused here, a width of 0 or less does not reach the measuring
                              // functions.
                              if (width <= 0) throw std::invalid_argument("a width is above 0");
                          });
    commandLine.AddOption("figure", "NAME", "Measure only this figure",
                          [&](const std::string& name) { only = FigureNamed(name); });
    return commandLine.Run(argc, argv, [&] { return only ? Measure(*only, width) : MeasureAll(width); });
}
