#pragma once

#include <any>
#include <memory>

#include "engine/core/Signal.h"

// Counts scaled frame time and calls back when its duration has passed: at most once a frame, keeping the overshoot.
class ITimer {
public:
    // Repeating.
    virtual void Start() = 0;
    virtual void StartOnce(bool destroySelf = true) = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    // Runs again from zero, once or repeating as before.
    virtual void Restart() = 0;
    virtual void Kill() = 0;

    virtual bool IsKilled() const = 0;
    virtual bool IsRunning() const = 0;
    virtual float DurationTime() const = 0;
    // Counted towards the next firing.
    virtual float CurTime() const = 0;
    // Counted over all firings.
    virtual float AllTime() const = 0;
    virtual int TriggerCount() const = 0;

    // The owner's own value; the timer never touches it.
    std::any custom;

protected:
    ~ITimer() = default;
};

// What an owner keeps of a timer. It is false when empty, killed or finished, and every operation is harmless then.
// Dropping it does not stop the timer.
class TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(std::nullptr_t) {}
    explicit TimerHandle(std::shared_ptr<ITimer> timer) : timer(std::move(timer)) {}

    void Kill() const;
    ITimer* operator->() const;
    explicit operator bool() const { return timer && !timer->IsKilled(); }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    std::shared_ptr<ITimer> timer;
};

namespace Corvane {

using TimerCallback = Handler<ITimer&>;

// Makes timers. One whose callback has lost its owner kills itself.
class ITimerManager {
public:
    // Stopped.
    virtual TimerHandle CreateTimer(TimerCallback callback, float duration, std::any custom = {}) = 0;
    // Repeating.
    TimerHandle StartTimer(TimerCallback callback, float duration, std::any custom = {});
    // It destroys itself after firing.
    TimerHandle StartOnceTimer(TimerCallback callback, float duration, std::any custom = {});

protected:
    ~ITimerManager() = default;
};

}  // namespace Corvane

using Corvane::ITimerManager;
