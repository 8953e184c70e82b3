/*
 * Runs the game frame by frame together with a local server, and lets a test control time, pauses
 * and the connection. Prepare edits the save in a child process, Launch wires up this process and
 * installs a frame hook, and from then on each frame advances a shared counter and polls the
 * server. Now is derived from that counter, so the server's clock follows frames and not real
 * time. Prepare must precede Launch, and Launch works once per process.
 */
#include "tests/harness/GameRun.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/Wiring.h"
#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/core/GI.h"
#include "framework/services/utility/File.h"
#include "game/data/SceneNames.h"
#include "game/data/saves/DataManager.h"
#include "standins/server/AccountStore.h"
#include "standins/server/LocalServer.h"
#include "tests/support/Frames.h"

namespace test {
namespace {

// Converts both ways between frames and server time: 120 frames passed put Now two seconds after
// the start time.
constexpr int kFramesPerSecond = 60;
// A request goes out, its answer comes back, and the events that it posts are delivered.
constexpr int kFramesForAnAnswer = 4;
// Nothing can listen on port 0, whereas a port that has been given up may go to another test.
const ServerAddress kNowhere{"127.0.0.1", 0};
// A server in another process does not keep step, so it is left a little real time after each frame.
constexpr std::chrono::microseconds kTimeForOutsideServer{200};
// The data folder serves one device, which has the first account.
constexpr int kAccount = 1;

DateTime ParseTime(std::string_view text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    throw std::runtime_error("'" + std::string(text) + "' is not a time like " + kStartTime);
}

std::string ServerFolder() {
    return Wiring::ServerFolder(Application::DataFolder());
}

}  // namespace

GameRun::GameRun(Options options, std::string_view time) : options(std::move(options)), startTime(ParseTime(time)) {}

GameRun::~GameRun() {
    Quit();
    // The hook captures this object, so it must not outlive it.
    SetFrameHook({});
}

void GameRun::Prepare(Player player, const SaveEdit& edit) {
    if (launched) throw std::runtime_error("a save can be prepared only before the launch");
    if (!player && !edit) return;
    // Assembling the services here would use up the one life that this process has. The child does
    // it instead, and only the files it saves and its exit status come back.
    const int status = RunInChild([&] {
        int errors = 0;
        // A logged error makes the child return 1, so a save that loads or writes with errors
        // fails the preparation even when nothing throws.
        Console::SetSink([&errors](Console::Severity severity, std::string_view text) {
            if (severity != Console::Severity::Error) return;
            std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
            errors = 1;
        });
        Wiring::Assemble(options);
        DataManager& data = GI::Data();
        if (player) player(data, Now());
        if (edit) edit(data);
        data.Save();
        return errors;
    });
    if (status != 0) throw std::runtime_error("the save could not be prepared");
}

void GameRun::Launch() {
    // The flag is set before any of the work, so a launch that throws halfway cannot be tried
    // again, and Quit still shuts the application down.
    if (std::exchange(launched, true)) throw std::runtime_error("a process holds only one life of the game");
    Wiring::Assemble(options);
    // The server must be listening and its address handed over before the first scene loads. When
    // the options name a server, none is started here.
    if (!options.server) StartServer();
    SetFrameHook([this] { AfterFrame(); });
    Scenes::Load(options.scene);
    RunFrames();
}

void GameRun::Start(Player player, const SaveEdit& edit) {
    Prepare(player, edit);
    Launch();
    AwaitGameScene();
}

void GameRun::AwaitGameScene() {
    // RunUntil gives false when the scene has not come up in time, and the error then names the
    // scene where the game got stuck.
    if (!RunUntil([] { return Scenes::ActiveName() == SceneNames::kGameScene; })) {
        throw std::runtime_error("the game did not get beyond " + Scenes::ActiveName());
    }
    RunFrames(2);
}

void GameRun::Quit() {
    if (launched) Application::Shutdown();
    server.reset();
}

void GameRun::AfterFrame() {
    // The frame is counted before the poll, so answers sent in this poll already carry the new
    // time.
    ++*framesPassed;
    if (server) server->Poll();
    if (options.server) std::this_thread::sleep_for(kTimeForOutsideServer);
}

void GameRun::Pause(std::int64_t seconds) {
    Application::SetPaused(true);
    // What the game sent on pausing is handled at the old time, before the clock moves.
    // Pause(3600) then adds 3600 * 60 = 216,000 frames to the counter without running them.
    if (server) server->Poll();
    MoveClock(seconds);
    Application::SetPaused(false);
    RunFrames(kFramesForAnAnswer);
}

void GameRun::MoveClock(std::int64_t seconds) {
    *framesPassed += seconds * kFramesPerSecond;
}

DateTime GameRun::Now() const {
    return startTime.AddSeconds(*framesPassed / kFramesPerSecond);
}

void GameRun::StopServer() {
    server.reset();
    Wiring::UseServer(kNowhere);
}

void GameRun::StartServer() {
    if (server) return;
    // The port is picked when the server is made, so a restart may get another one and the address
    // is passed on again. The data folder stays the same.
    server = std::make_unique<LocalServer>(ServerFolder(), Wiring::kFreeLoopbackPort, [this] { return Now(); });
    Wiring::UseServer(server->Address());
}

std::vector<ReqUpload> GameRun::Uploads() const {
    // The poll lets the server take in what has already been sent. The records are then read from
    // its folder, which also works after the server is gone.
    if (server) server->Poll();
    return AccountStore(ServerFolder()).Uploads();
}

std::vector<std::string> GameRun::Records(std::string_view contentType) const {
    std::vector<std::string> contents;
    for (const ReqUpload& upload : Uploads()) {
        if (upload.contentType == contentType) contents.push_back(upload.content);
    }
    return contents;
}

std::string GameRun::ServerCopy() const {
    if (server) server->Poll();
    return AccountStore(ServerFolder()).PlayerData(kAccount);
}

std::string GameRun::SavePath(std::string_view name) {
    return Corvane::Utility::File::RootDictPath(std::string(name));
}

std::string GameRun::SavedText(std::string_view name) {
    return Corvane::Utility::File::ReadFileAllText(SavePath(name));
}

}  // namespace test
