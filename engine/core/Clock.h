#pragma once

#include <cstdint>

// Frame time. Timers, tweens, routines and skeletons all follow the scaled clock.
namespace Clock {

// This frame's length in seconds, times the time scale.
float Delta();
float RealDelta();
// Seconds of frames since the start, scaled and not.
double Time();
double RealTime();
std::int64_t FrameCount();

float TimeScale();
// Takes effect from the next frame.
void SetTimeScale(float scale);

// Called by the frame loop.
void BeginFrame(float realSeconds);

}  // namespace Clock
