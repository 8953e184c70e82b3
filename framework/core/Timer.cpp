/*
 * Counts frame time while running and calls back once a full duration has gathered. Start and
 * StartOnce only set flags and go through Continue; Update does the counting and hands over to
 * Fire, which ends a one-shot timer.
 */
#include "framework/core/Timer.h"

#include "engine/core/Clock.h"

Timer::Timer(Corvane::TimerCallback callback, float duration, std::any custom)
    : duration(duration), callback(std::move(callback)), hasCallback(this->callback != nullptr) {
    this->custom = std::move(custom);
}

void Timer::Start() {
    once = false;
    Continue();
}

void Timer::StartOnce(bool destroyAfter) {
    once = true;
    destroySelf = destroyAfter;
    Continue();
}

void Timer::Restart() {
    curTime = 0;
    allTime = 0;
    triggerCount = 0;
    Continue();
}

void Timer::Update() {
    if (hasCallback && !callback) return Kill();
    if (!running) return;
    const float seconds = Clock::Delta();
    curTime += seconds;
    allTime += seconds;
    if (curTime >= duration) Fire();
}

// Dropping the callback frees what it captured, which may be a handle to this very timer.
void Timer::OnDestroy() {
    running = false;
    callback = nullptr;
}

void Timer::Fire() {
    // Keeps the overshoot: with a duration of 1, firing at 1.25 leaves 0.25 for the next round.
    curTime -= duration;
    ++triggerCount;
    try {
        callback(*this);
    } catch (...) {
        // A callback that throws still ends a one-shot timer.
        FinishIfOnce();
        throw;
    }
    FinishIfOnce();
}

void Timer::FinishIfOnce() {
    if (!once) return;
    running = false;
    if (destroySelf) Kill();
}
