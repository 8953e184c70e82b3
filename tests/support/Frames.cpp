/*
 * Steps the application by fixed frames and calls the hook after each. The waits in seconds are
 * turned into frame counts, so they measure game time and not the clock.
 */
#include "tests/support/Frames.h"

#include <cmath>

#include "engine/platform/Application.h"

namespace test {
namespace {

std::function<void()> frameHook;

int FramesIn(float seconds) {
    // Rounded, as a quotient a hair below 60 would otherwise lose a frame.
    return static_cast<int>(std::lround(seconds / kFrame));
}

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Application::Frame(kFrame);
        if (frameHook) frameHook();
    }
}

void RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool RunUntil(const std::function<bool()>& condition, float seconds) {
    // Looks before the first frame and again after the last, so 0 seconds is a single look.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void SetFrameHook(std::function<void()> hook) {
    frameHook = std::move(hook);
}

}  // namespace test
