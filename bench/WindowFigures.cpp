#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "app/Play.h"
#include "bench/FightWatch.h"
#include "bench/Figures.h"
#include "bench/Gauges.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Application.h"
#include "game/data/SceneNames.h"
#include "standins/server/LocalServer.h"
#include "tests/harness/GameRun.h"
#include "tests/harness/TemporaryFolder.h"
#include "tests/support/Screen.h"
#include "tests/support/VirtualDisplay.h"

namespace bench {
namespace {

constexpr double kFightSeconds = 20;
constexpr double kMinimisedSeconds = 20;
constexpr double kShownSeconds = 20;
constexpr double kSettleSeconds = 5;
constexpr double kLongestSettleSeconds = 60;
constexpr double kSecondsPerTap = 0.8;
constexpr int kStarts = 5;
constexpr double kLongestStartSeconds = 30;

// clang-format off
constexpr const char* kTour[] = {
    "setBtn", "closeBtn", "signBtn", "closeBtn", "coinBtn", "closeBtn", "speedBuff", "closeBtn",
    "damageBtn", "closeBtn", "planBtn", "closeBtn", "startPlayBtn", "bigBtn", "closeBtn", "strikeBtn", "closeBtn",
    "heroBtn", "roleBtnParent/Priest", "roleBtnParent/Archer", "roleBtnParent/Mage", "roleBtnParent/Assassin",
    "slots/weapon", "closeBtn", "roleUseEquip/skillBtn", "closeBtn", "skinBtn", "closeBtn", "cloakBtn", "closeBtn",
    "anvilBtn", "recastTab",
    "shopBtn", "tipBtn", "closeBtn", "marketTab",
    "bossBtn", "fightBtn",
};
// clang-format on

// The game fits its window to the screen, leaving some room for a title bar.
std::vector<std::string> ScreenFor(int width) {
    constexpr double kScreenPerWindow = 1.076;
    return {"-screen", "0", fmt::format("{}x{:.0f}x24", width, HeightFor(width) * kScreenPerWindow)};
}

// In a window the local server goes by the machine's clock.
void PrepareLateSave() {
    test::GameRun({}, LocalServer::MachineTime().ToString()).Prepare(test::LatePlayer);
}

// Plays the late game in a window. From the fight's first frame on, `afterFrame` is asked until it has the figure.
double PlayUntil(WindowOptions window, const std::function<std::optional<double>()>& afterFrame) {
    PrepareLateSave();
    std::optional<double> figure;
    window.frameShown = [&] {
        if (Scenes::ActiveName() != SceneNames::kGameScene) return;
        try {
            figure = afterFrame();
        } catch (const std::exception&) {
            Application::Quit();
            throw;
        }
        if (figure) Application::Quit();
    };
    Play({}, window);
    if (!figure) throw std::runtime_error("the game ended early");
    return *figure;
}

// Xvfb keeps its screen, which is black at first, in this file.
bool ShowsSomething(const std::string& screenFile) {
    char pixels[1024] = {};
    std::ifstream screen(screenFile, std::ios::binary);
    screen.seekg(static_cast<std::streamoff>(std::filesystem::file_size(screenFile) / 2)).read(pixels, sizeof pixels);
    return std::ranges::any_of(pixels, [](char channel) { return channel != 0; });
}

pid_t StartGame(const std::string& dataFolder) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brasklet");
    const pid_t game = fork();
    if (game < 0) throw std::runtime_error("cannot start " + program);
    if (game > 0) return game;
    if (std::freopen("/dev/null", "w", stdout)) {
        execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), nullptr);
    }
    _exit(1);
}

double SecondsToFirstFrame(int width) {
    const test::TemporaryFolder folder;
    std::vector<std::string> options = ScreenFor(width);
    options.insert(options.end(), {"-fbdir", folder.path});
    const test::VirtualDisplay display(options);
    // The game refuses the folder that this process has open.
    const std::string data = folder.path + "/data";
    std::filesystem::copy(Application::DataFolder(), data, std::filesystem::copy_options::recursive);

    const double start = WallSeconds();
    const pid_t game = StartGame(data);
    const auto elapsed = [start] { return WallSeconds() - start; };
    while (!ShowsSomething(folder.path + "/Xvfb_screen0") && elapsed() < kLongestStartSeconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double seconds = elapsed();
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (seconds >= kLongestStartSeconds) throw std::runtime_error("the game showed nothing");
    return seconds;
}

// The share of a core that all threads use over 20 s of frames at the cap, with `page` in view. After each
// frame the idle player has a look, then `ready` is asked until it says that the screen is set for measuring.
double ShownCpuPercent(int width, const std::string& page, const std::function<bool()>& ready) {
    const test::VirtualDisplay display(ScreenFor(width));
    FightWatch watch;
    std::optional<double> readyBy;
    std::optional<CpuShare> share;
    return PlayUntil({.width = width}, [&]() -> std::optional<double> {
        watch.Attend();
        if (!share) {
            if (!readyBy) readyBy = Clock::RealTime() + kLongestSettleSeconds;
            if (Clock::RealTime() > *readyBy) throw std::runtime_error(page + " did not settle");
            if (ready()) share.emplace();
            return std::nullopt;
        }
        if (share->Seconds() < kShownSeconds) return std::nullopt;
        const double percent = share->Percent();
        // Looking costs time too, so it looks only at the end.
        if (!test::FindVisible(page)) throw std::runtime_error(page + " went out of view");
        return percent;
    });
}

}  // namespace

double FramesPerSecond(int width) {
    const test::VirtualDisplay display(ScreenFor(width));
    FightWatch watch;
    double start = 0;
    int frames = -1;
    return PlayUntil({.width = width, .capFrameRate = false}, [&]() -> std::optional<double> {
        if (++frames == 0) start = WallSeconds();
        watch.Attend();
        const double seconds = WallSeconds() - start;
        return seconds < kFightSeconds ? std::nullopt : std::optional(frames / seconds);
    });
}

double FirstFrameMilliseconds(int width) {
    PrepareLateSave();
    std::vector<double> seconds(kStarts);
    std::ranges::generate(seconds, [&] { return SecondsToFirstFrame(width); });
    return Percentile(seconds, 0.5) * 1000;
}

double PeakMemoryMegabytes(int width) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto* next = std::begin(kTour);
    std::optional<double> due;
    return PlayUntil({.width = width}, [&]() -> std::optional<double> {
        if (!due) due = Clock::RealTime() + kFightSeconds;
        if (Clock::RealTime() < *due) return std::nullopt;
        if (next == std::end(kTour)) return PeakResidentMegabytes();
        test::Tap(*next++);
        due = Clock::RealTime() + kSecondsPerTap;
        return std::nullopt;
    });
}

// No frame is shown while the window is minimised, so the long gap between two frames is the time to measure.
double MinimisedCpuPercent(int width) {
    const test::VirtualDisplay display(ScreenFor(width));
    const std::string minimise = fmt::format(
        "xdotool search --name '^Brasklet$' sleep 5 windowunmap --sync %1 sleep {} windowmap %1 &", kMinimisedSeconds);
    std::optional<CpuShare> sinceLastFrame;
    return PlayUntil({.width = width}, [&]() -> std::optional<double> {
        // NOLINTNEXTLINE(bugprone-command-processor): the command is fixed, and must go on in the background.
        if (!sinceLastFrame && std::system(minimise.c_str()) != 0) throw std::runtime_error("cannot start xdotool");
        if (sinceLastFrame && sinceLastFrame->Seconds() >= kMinimisedSeconds / 2) return sinceLastFrame->Percent();
        sinceLastFrame.emplace();
        return std::nullopt;
    });
}

double VisibleCpuPercent(int width) {
    std::optional<double> due;
    return ShownCpuPercent(width, "FightPage", [&] {
        if (!due) due = Clock::RealTime() + kSettleSeconds;
        return Clock::RealTime() >= *due;
    });
}

// The page opens once nothing is in front of its button, and is measured once it has slid in and come to rest.
double StillCpuPercent(int width) {
    std::optional<double> due;
    return ShownCpuPercent(width, "HeroPage", [&] {
        const double now = Clock::RealTime();
        if (!due) due = now + kSettleSeconds;
        if (now < *due) return false;
        if (test::FindVisible("HeroPage")) return true;
        if (const Ref<Node> hero = test::FindVisible("heroBtn"); hero && test::CanTap(hero)) {
            test::Tap(hero);
            due = Clock::RealTime() + kSettleSeconds;
        }
        return false;
    });
}

}  // namespace bench
