/*
 * Holds the state of the running application and drives it: the data folder and its lock, the
 * order of work within a frame, the pause and focus state, and the steps of shutting down. Quit
 * only raises a flag that the loop has to look at; the actual ending happens in Shutdown. The
 * folder functions build on the path that OpenDataFolder stores, so that has to be called first.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Layout.h"

namespace Application {
namespace {

std::string dataFolder;
int lockFile = -1;
int targetFrameRate = 60;
bool developerMode = false;
bool isPaused = false;
bool isFocused = true;
bool quitRequested = false;
bool quitting = false;

[[noreturn]] void FailFolder(const std::string& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, reason));
}

// New nodes are started and laid out before anything else looks at them, and before they are first drawn.
void Settle(Stage& stage) {
    stage.RunStarts();
    Layout::RebuildChanged();
}

}  // namespace

void OpenDataFolder(const std::string& folder) {
    // Made absolute so that a later change of the working directory does not move it.
    dataFolder = std::filesystem::absolute(folder);
    for (const std::string& needed : {dataFolder, SavesFolder(), DeviceFolder()}) {
        std::error_code error;
        std::filesystem::create_directories(needed, error);
        if (error) FailFolder(folder, error.message());
        // Creating a folder that already exists succeeds even when it is read-only, so writing is
        // checked separately.
        if (access(needed.c_str(), W_OK) != 0) FailFolder(folder, std::strerror(errno));
    }

    // The lock goes with the process, however that ends.
    if (lockFile >= 0) close(lockFile);
    // An earlier descriptor is closed first because flock belongs to the opened file: a second one
    // would clash with the first even within this process. O_CLOEXEC keeps programs started from
    // here from holding the lock on.
    lockFile = open((dataFolder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile < 0) FailFolder(folder, std::strerror(errno));
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) FailFolder(folder, "another game is running on it");
}

const std::string& DataFolder() {
    return dataFolder;
}

std::string SavesFolder() {
    return dataFolder + "/saves";
}

std::string DeviceFolder() {
    return dataFolder + "/device";
}

bool DeveloperMode() {
    return developerMode;
}

void SetDeveloperMode(bool on) {
    developerMode = on;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

// The order matters. Nodes made by the frame steps are settled before routines and tweens touch
// them, and doomed nodes go before the scene changes. The new scene is then settled too, and a
// second destruction takes what was doomed meanwhile. Input ends its frame last, after all the
// code that may read it.
void Frame(float realSeconds) {
    Stage& stage = Stage::Instance();
    Clock::BeginFrame(realSeconds);
    stage.RunStarts();
    stage.RunFrames();
    Settle(stage);
    Routine::StepAll();
    Tweens::Step(Clock::Delta());
    Console::Guarded(WebRequest::Poll);
    stage.DestroyDoomed();
    Scenes::ApplyChanges();
    Settle(stage);
    stage.DestroyDoomed();
    Pointer::EndFrame();
    Keyboard::EndFrame();
}

void SetPaused(bool paused) {
    // Components are told only when the state really changes, so repeated calls with the same
    // value do nothing.
    if (std::exchange(isPaused, paused) != paused) Stage::Instance().TellPause(paused);
}

void SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) Stage::Instance().TellFocus(focused);
}

void Quit() {
    quitRequested = true;
}

bool QuitRequested() {
    return quitRequested;
}

Signal<>& BeforeQuit() {
    static Signal<> signal;
    return signal;
}

Signal<>& AfterQuit() {
    static Signal<> signal;
    return signal;
}

void Shutdown() {
    // The flag is set before anyone is told, so a handler that calls Shutdown again returns here.
    if (std::exchange(quitting, true)) return;
    Console::Guarded(BeforeQuit());
    Stage::Instance().TellQuit();
    Console::Guarded(AfterQuit());
    Stage::Instance().DestroyEverything();
    Routine::Clear();
    Tweens::Clear();
}

bool Quitting() {
    return quitting;
}

}  // namespace Application
