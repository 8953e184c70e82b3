#pragma once

#include <functional>

// Fixed frames, as fast as the machine allows.
namespace test {

constexpr float kFrame = 1.0f / 60;

void RunFrames(int count = 1);
void RunSeconds(float seconds);
// False when the condition did not come true within that much game time.
bool RunUntil(const std::function<bool()>& condition, float seconds = 120);

// Runs after every frame; the whole-game harness keeps the local server in step with it.
void SetFrameHook(std::function<void()> hook);

}  // namespace test
