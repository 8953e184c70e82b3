#pragma once

#include <vector>

#include "framework/core/BaseEvent.h"
#include "framework/core/IRoutineManager.h"
#include "framework/core/ITimer.h"

class Tween;

namespace Corvane {

template <class F>
concept TimerLambda =
    !std::is_convertible_v<F, TimerCallback> && (std::is_invocable_v<F&> || std::is_invocable_v<F&, ITimer&>);

// What BaseObject and BaseComponent share: the event handlers, timers, routines and tweens started through one end with
// it. Events and routines go to the current scene.
//
//     AddEvent<CoinEvent>(this, &TopBar::OnCoin);             // the method takes the event, or nothing
//     AddEvent<CoinEvent>([this] { Refresh(); });
//     hitTimer = StartOnceTimer([this] { Strike(); }, 0.5f);  // the lambda takes an ITimer&, or nothing
//     StartRoutine(Blink());
class ActivityOwner : public IEventOperation, public ITimerManager, public IRoutineManager {
public:
    using IEventOperation::AddEvent;
    template <EventClass E, class F>
    EventHandler AddEvent(F lambda) {
        return AddEvent<E>(&Self(), std::move(lambda));
    }

    using ITimerManager::StartOnceTimer;
    using ITimerManager::StartTimer;
    TimerHandle CreateTimer(TimerCallback callback, float duration, std::any custom = {}) final;
    template <TimerLambda F>
    TimerHandle CreateTimer(F lambda, float duration, std::any custom = {}) {
        return CreateTimer(Owned(std::move(lambda)), duration, std::move(custom));
    }
    template <TimerLambda F>
    TimerHandle StartTimer(F lambda, float duration, std::any custom = {}) {
        return StartTimer(Owned(std::move(lambda)), duration, std::move(custom));
    }
    template <TimerLambda F>
    TimerHandle StartOnceTimer(F lambda, float duration, std::any custom = {}) {
        return StartOnceTimer(Owned(std::move(lambda)), duration, std::move(custom));
    }

    Routine StartRoutine(const Routine& routine) final;
    void StopAllRoutines() final;

    void SetTweenAutoDestory(const Tween& tween);

    void AddHandler(const EventHandler& handler) final;
    void RemoveHandler(const EventHandler& handler) final;
    void Deliver(const std::type_info& type, const BaseEvent& event) final;
    void Enqueue(QueuedEvent event) final;

protected:
    ActivityOwner();
    ~ActivityOwner();

    void ReleaseActivities();

private:
    struct Records;

    virtual const Tracked& Self() const = 0;
    Records& Recorded();

    template <class F>
    TimerCallback Owned(F lambda) {
        if constexpr (std::is_invocable_v<F&, ITimer&>) {
            return {&Self(), std::move(lambda)};
        } else {
            return {&Self(), [lambda = std::move(lambda)](ITimer&) mutable { lambda(); }};
        }
    }

    std::unique_ptr<Records> records;
};

}  // namespace Corvane
