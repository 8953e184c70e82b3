#pragma once

#include "framework/core/ITimer.h"

namespace Corvane {

// Makes timers for callers that are neither a BaseComponent nor a BaseObject.
//
//     GI::TimerMgr().StartOnceTimer({this, &Service::Retry}, 5);
class TimerManager final : public ITimerManager {
public:
    static ITimerManager& Instance();

    TimerHandle CreateTimer(TimerCallback callback, float duration, std::any custom) override;
};

}  // namespace Corvane

using Corvane::TimerManager;
