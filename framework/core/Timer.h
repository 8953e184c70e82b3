/*
 * Declares a timer that is stepped through IUpdate and holds its own counters. Killing it is
 * destroying it, so there is no separate killed flag.
 */
#pragma once

#include "framework/core/BaseObject.h"
#include "framework/core/ITimer.h"

// The timer behind ITimer. It is a global object, so it runs on across scene changes until it is killed.
class Timer : public GlobalObject, public ITimer, public IUpdate {
public:
    Timer(Corvane::TimerCallback callback, float duration, std::any custom);

    void Start() override;
    void StartOnce(bool destroyAfter) override;
    void Pause() override { running = false; }
    // A destroyed timer stays stopped whichever start method is called, since they all end here.
    void Continue() override { running = !IsDestroyed(); }
    void Restart() override;
    void Kill() override { Destroy(); }

    bool IsKilled() const override { return IsDestroyed(); }
    bool IsRunning() const override { return running; }
    float DurationTime() const override { return duration; }
    float CurTime() const override { return curTime; }
    float AllTime() const override { return allTime; }
    int TriggerCount() const override { return triggerCount; }

    void Update() override;

private:
    void OnDestroy() override;
    void Fire();
    void FinishIfOnce();

    bool running = false;
    float curTime = 0;
    float allTime = 0;
    int triggerCount = 0;
    float duration;
    bool once = false;
    bool destroySelf = false;
    Corvane::TimerCallback callback;
    // Remembers that a callback was given, so that Update can tell one that has since become
    // empty, which kills the timer, from none at all.
    bool hasCallback;
};
