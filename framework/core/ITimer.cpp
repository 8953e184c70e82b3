#include "framework/core/ITimer.h"

#include "framework/core/Timer.h"

void TimerHandle::Kill() const {
    if (timer) timer->Kill();
}

ITimer* TimerHandle::operator->() const {
    if (timer) return timer.get();
    static const auto finished = [] {
        auto stand = std::make_shared<Timer>(nullptr, 0.0f, std::any{});
        stand->Kill();
        return stand;
    }();
    return finished.get();
}

namespace Corvane {

TimerHandle ITimerManager::StartTimer(TimerCallback callback, float duration, std::any custom) {
    TimerHandle timer = CreateTimer(std::move(callback), duration, std::move(custom));
    timer->Start();
    return timer;
}

TimerHandle ITimerManager::StartOnceTimer(TimerCallback callback, float duration, std::any custom) {
    TimerHandle timer = CreateTimer(std::move(callback), duration, std::move(custom));
    timer->StartOnce(true);
    return timer;
}

}  // namespace Corvane
