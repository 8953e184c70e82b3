#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"
#include "engine/core/DateTime.h"
#include "game/net/protocol/Messages.h"
#include "tests/harness/Players.h"
#include "tests/support/ChildProcess.h"

class LocalServer;

namespace test {

inline constexpr const char* kStartTime = "2026-03-10 12:00:00";

using SaveEdit = std::function<void(DataManager&)>;

// The whole real game without a display, on the data folder that is open. The local server answers over real TCP after
// each frame, and its clock follows the frames. What cannot be done throws std::runtime_error, saying why.
class GameRun {
public:
    explicit GameRun(Options options = {}, std::string_view time = kStartTime);
    GameRun(const GameRun&) = delete;
    ~GameRun();

    // Writes the save files: what they hold now, changed by `player` and then by `edit`. Both run in a child process,
    // so they can hand nothing back. It comes before the launch.
    void Prepare(Player player, const SaveEdit& edit = {});
    // Loads the first scene and runs its first frame.
    void Launch();
    // Prepare, Launch and AwaitGameScene.
    void Start(Player player = NewPlayer, const SaveEdit& edit = {});
    void AwaitGameScene();
    // As closing the window does. Files and records can still be read afterwards.
    void Quit();

    // Pauses the application, moves the server's clock on, resumes, and runs frames until the new time has arrived.
    void Pause(std::int64_t seconds);
    // The game learns of it when it next asks: at a launch or a resume.
    void MoveClock(std::int64_t seconds);
    DateTime Now() const;

    void StopServer();
    void StartServer();
    // The analytics records that the server has got in every life so far, oldest first.
    std::vector<ReqUpload> Uploads() const;
    // The contents of those with this name.
    std::vector<std::string> Records(std::string_view contentType) const;
    // The JSON of the player data that the server holds; empty when it has none.
    std::string ServerCopy() const;

    // The path and the text of a file in the saves folder ("PlayerData.json"). A missing file reads as empty.
    static std::string SavePath(std::string_view name);
    static std::string SavedText(std::string_view name);

    // They take effect at the launch.
    Options options;

private:
    void AfterFrame();

    DateTime startTime;
    // Shared with child processes, so that time goes on from one life to the next.
    SharedCounter framesPassed;
    std::unique_ptr<LocalServer> server;
    bool launched = false;
};

}  // namespace test
