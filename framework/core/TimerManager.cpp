/*
 * Makes timers through BaseObject::Make and hands them out as handles, from a single manager built
 * on first use.
 */
#include "framework/core/TimerManager.h"

#include "framework/core/Timer.h"

namespace Corvane {

ITimerManager& TimerManager::Instance() {
    static TimerManager manager;
    return manager;
}

TimerHandle TimerManager::CreateTimer(TimerCallback callback, float duration, std::any custom) {
    return TimerHandle(BaseObject::Make<Timer>(std::move(callback), duration, std::move(custom)).Shared());
}

}  // namespace Corvane
