/*
 * Opens the window and the sound, then repeats events, one application frame, drawing and waiting
 * until someone asks to quit. A signal, like Application::Quit, ends up as the request checked at
 * the top of the loop, so a frame under way is finished first. Shutdown runs while window and
 * sound are still open.
 */
#include "engine/platform/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/ui/CanvasDrawing.h"

namespace {

using Steady = std::chrono::steady_clock;

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float kLongestFrame = 1.0f / 3;
constexpr int kDefaultFrameRate = 60;
// A signal may land on another thread and leave the wait undisturbed.
constexpr int kMinimisedWaitMilliseconds = 200;

// A handler may interrupt any code, so it does no more than set this flag, which the loop turns
// into a request to quit.
std::atomic<bool> quitSignalled = false;

void ListenForQuitSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { quitSignalled = true; });
}

// Measures frames and spaces them evenly.
class FramePacer {
public:
    // Seconds since the previous call.
    float Lap() {
        const Steady::time_point now = Steady::now();
        return std::min(std::chrono::duration<float>(now - std::exchange(lapStart, now)).count(), kLongestFrame);
    }

    static Steady::duration Period() {
        const int wanted = Application::TargetFrameRate();
        // A rate of zero or less falls back to the default, which also avoids a division by zero.
        return Steady::duration(std::chrono::seconds(1)) / (wanted > 0 ? wanted : kDefaultFrameRate);
    }

    void AwaitNextFrame() {
        // Counting from the last due time keeps small delays from adding up. After a long one the
        // schedule restarts at now: due at 100 ms with a 20 ms period, a call at 150 ms does not
        // wait, and the next is due at 170 ms.
        due = std::max(due + Period(), Steady::now());
        std::this_thread::sleep_until(due);
    }

private:
    Steady::time_point lapStart = Steady::now();
    Steady::time_point due = lapStart;
};

// Closes the sound device on every way out of RunWindow, exceptions included, and before the
// window goes, as it is made later.
struct OpenAudio {
    OpenAudio() { AudioDevice::Open(); }
    OpenAudio(const OpenAudio&) = delete;
    ~OpenAudio() { AudioDevice::Close(); }
};

void RunFrames(Window& window, const WindowOptions& options) {
    FramePacer pacer;
    DrawList list;
    while (!Application::QuitRequested()) {
        const bool wasMinimised = window.Minimised();
        window.HandleEvents(wasMinimised ? kMinimisedWaitMilliseconds : 0);
        if (quitSignalled) Application::Quit();
        const float seconds = pacer.Lap();
        // The lap is taken even when no frame runs, so the time spent minimised is dropped and not
        // given to the first frame afterwards.
        if (wasMinimised || window.Minimised()) continue;
        Application::Frame(seconds);
        window.PaceFrames(options.capFrameRate ? std::chrono::duration<double>(FramePacer::Period()).count() : 0);
        Console::Guarded([&] {
            DrawCanvases(list);
            window.Show(list);
        });
        if (options.frameShown) Console::Guarded(options.frameShown);
        if (options.capFrameRate) pacer.AwaitNextFrame();
    }
}

}  // namespace

void RunWindow(const WindowOptions& options) {
    ListenForQuitSignals();
    Window window(options.title, options.width);
    window.SetIcon(Sprite::Load(options.icon));
    const OpenAudio audio;
    if (options.start) options.start();
    RunFrames(window, options);
    Application::Shutdown();
}
