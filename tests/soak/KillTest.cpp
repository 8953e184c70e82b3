/*
 * Kills the running game again and again, often in the middle of a change to its files, and checks
 * that the next start finds undamaged saves and little lost time. Each life is a child process in
 * which a monkey plays until SIGKILL strikes. The time played is kept in a counter shared between
 * the processes, so the next life can compare it with what was saved. The parent makes the last
 * start itself, to check what the final kill left.
 */
#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "app/Wiring.h"
#include "engine/platform/Application.h"
#include "game/net/HeartBeat.h"
#include "tests/harness/Game.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Saves.h"
#include "tests/soak/Seed.h"

namespace {

// The status of a child that died by a signal is 128 plus the signal's number, here 128 + 9 = 137.
constexpr int kKilled = 128 + SIGKILL;
// The beat, and the time that its answer may take.
constexpr int kMostSecondsLost = HeartBeat::BeatInterval + HeartBeat::ReciveTimeOut;
constexpr int kMostActionsALife = 250;

void KillAfter(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // The extra nanosecond keeps the time above zero, because a zero time would disarm the timer.
    // So 0 becomes 1 ns, and 150,000 microseconds become 150,000,001 ns.
    const itimerspec when{.it_value = {microseconds / 1'000'000, microseconds % 1'000'000 * 1000 + 1}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "timer");
    }
}

// The kernel sends the signal inside the very call that creates, writes or renames a file. Where it cannot, a timer
// stands in.
void KillAtChange(const std::string& folder, int change) {
    // The descriptor has to stay open, since closing it would end the watch. If the folder cannot
    // be opened, fcntl fails on the bad descriptor and the timer takes over.
    const int watched = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fcntl(watched, F_SETSIG, SIGKILL) != 0 || fcntl(watched, F_NOTIFY, change) != 0) KillAfter(0);
}

// A draft with this ending remains when the kill comes before the file is renamed or removed.
bool DraftLeftBehind() {
    const std::filesystem::directory_iterator files(Application::SavesFolder());
    return std::ranges::any_of(files, [](const auto& file) { return file.path().extension() == ".tmp"; });
}

struct Series {
    soak::Save save;
    int kills;
};

std::vector<Series> OfEachSave(int kills) {
    std::vector<Series> series;
    for (const soak::Save& save : soak::Saves()) series.push_back({save, kills});
    return series;
}

// The seed settles what is played and the kind of each moment; where a timer strikes is up to the machine.
class Kills : public testing::TestWithParam<Series> {
protected:
    // If the last life reached 100 s and the save says 80, then 20 s are lost. The counter is then
    // set back to the loaded time, so that a loss is not counted again in the next life.
    void StartAndCheck() {
        game.Start();
        soak::CheckNothingDamaged();
        const int lost = static_cast<int>(*secondsPlayed) - game.Player().onlineTime;
        if (lost > kMostSecondsLost) throw std::runtime_error(fmt::format("{} s of play are lost", lost));
        *mostLost = std::max<std::int64_t>(*mostLost, lost);
        *secondsPlayed = game.Player().onlineTime;
    }

    // The upper end of a whole range is excluded. One kill in four comes from a timer within 0.2
    // s, one in four at a change in the server's folder, and the other half at a file being
    // created, written or renamed among the saves.
    void ArmKill(RandomGenerator& random) {
        constexpr int kChanges[] = {DN_CREATE, DN_MODIFY, DN_RENAME};
        switch (random.Range(0, 4)) {
            case 0: return KillAfter(random.Range(0, 200'000));
            case 1: return KillAtChange(Wiring::ServerFolder(Application::DataFolder()), DN_MODIFY);
            default: return KillAtChange(Application::SavesFolder(), kChanges[random.Range(0, std::ssize(kChanges))]);
        }
    }

    [[noreturn]] void LiveUntilKilled(std::uint64_t seed) {
        RandomGenerator random(seed);
        Random::Seed(random.Next());
        // A process that is killed cannot report at its end.
        Console::SetSink([](Console::Severity severity, std::string_view text) {
            if (severity == Console::Severity::Error) fmt::print(stderr, "Logged error: {}\n", text);
        });
        // The monkey has to come after the sink is set, because it puts its own sink in front and
        // passes the texts on.
        soak::Monkey monkey(game, random.Next());
        monkey.cutsConnection = false;
        // In one life of five the kill is armed before the game starts, so it may strike while the
        // saves are being loaded.
        const bool whileLoading = random.Range(0, 5) == 0;
        if (whileLoading) ArmKill(random);
        StartAndCheck();
        // The count starts between 0 and 249, and the kill is armed when it reaches 0. After that
        // the game has 2500 more actions to touch its files before the test gives up on it.
        for (int left = random.Range(0, kMostActionsALife); left > -kMostActionsALife * 10; --left) {
            if (left == 0 && !whileLoading) ArmKill(random);
            monkey.Act();
            *secondsPlayed = game.Player().onlineTime;
        }
        throw std::runtime_error("the game no longer writes its files");
    }

    test::Game game;
    test::SharedCounter secondsPlayed;
    test::SharedCounter mostLost;
};

TEST_P(Kills, LoseNoMoreThanAHeartbeat) {
    RandomGenerator seeds(soak::AnnounceSeed());
    game.Prepare(GetParam().save.player);
    int inASave = 0;
    for (int kill = 1; kill <= GetParam().kills; ++kill) {
        // The seed is drawn in the capture, thus in the parent. Drawn in the child, it would be
        // the same for each life, as the parent's generator would not move on.
        const int status = test::RunInChild([this, seed = seeds.Next()]() -> int { LiveUntilKilled(seed); });
        // An exception in the child gives another status and ends the series here.
        ASSERT_EQ(status, kKilled) << "in life " << kill;
        inASave += DraftLeftBehind();
    }
    StartAndCheck();
    fmt::print("{} kills, {} left half a save behind, at most {} s lost\n", GetParam().kills, inASave, *mostLost);
}

std::string NameOf(const testing::TestParamInfo<Series>& info) {
    return info.param.save.name;
}

// The first and the third save with 3 kills each.
INSTANTIATE_TEST_SUITE_P(Short, Kills, testing::Values(OfEachSave(3)[0], OfEachSave(3)[2]), NameOf);
// 6 saves x 34 = 204 kills.
INSTANTIATE_TEST_SUITE_P(Long, Kills, testing::ValuesIn(OfEachSave(34)), NameOf);

}  // namespace
