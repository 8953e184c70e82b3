/*
 * Holds the frame time in globals that BeginFrame advances and the other functions read.
 */
#include "engine/core/Clock.h"

namespace Clock {
namespace {

float timeScale = 1;
float delta = 0;
float realDelta = 0;
double scaledTime = 0;
double realTime = 0;
std::int64_t frameCount = 0;

}  // namespace

float Delta() {
    return delta;
}

float RealDelta() {
    return realDelta;
}

double Time() {
    return scaledTime;
}

double RealTime() {
    return realTime;
}

std::int64_t FrameCount() {
    return frameCount;
}

float TimeScale() {
    return timeScale;
}

void SetTimeScale(float scale) {
    timeScale = scale;
}

// The scale is applied only here, so delta stays constant within a frame. At scale 0.5, 0.02 real
// seconds add 0.01 to scaledTime.
void BeginFrame(float realSeconds) {
    realDelta = realSeconds;
    delta = realSeconds * timeScale;
    realTime += realDelta;
    scaledTime += delta;
    ++frameCount;
}

}  // namespace Clock
