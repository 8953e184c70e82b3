#include "framework/core/ActivityOwner.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "framework/core/BaseScene.h"
#include "framework/core/SceneController.h"
#include "framework/core/TimerManager.h"

namespace Corvane {

// Each list drops its finished entries whenever it gains one, so that a long-lived owner does not grow.
struct ActivityOwner::Records {
    using EventNode = EventHandler;

    std::vector<Routine> routines;
    std::vector<EventNode> eventNodes;
    std::vector<TimerHandle> timers;
    std::vector<Tween> tweens;
};

ActivityOwner::ActivityOwner() = default;
ActivityOwner::~ActivityOwner() = default;

ActivityOwner::Records& ActivityOwner::Recorded() {
    if (!records) records = std::make_unique<Records>();
    return *records;
}

TimerHandle ActivityOwner::CreateTimer(TimerCallback callback, float duration, std::any custom) {
    auto& timers = Recorded().timers;
    std::erase(timers, nullptr);
    return timers.emplace_back(TimerManager::Instance().CreateTimer(std::move(callback), duration, std::move(custom)));
}

Routine ActivityOwner::StartRoutine(const Routine& routine) {
    auto& routines = Recorded().routines;
    std::erase_if(routines, [](const Routine& recorded) { return !recorded.Running(); });
    routines.push_back(routine);
    return SceneController::Scene().StartRoutine(routine.OwnedBy(&Self()));
}

void ActivityOwner::StopAllRoutines() {
    SceneController::Scene().StopAllRoutines();
}

void ActivityOwner::SetTweenAutoDestory(const Tween& tween) {
    auto& tweens = Recorded().tweens;
    std::erase_if(tweens, [](const Tween& recorded) { return !recorded.Active(); });
    tweens.push_back(tween.OwnedBy(&Self()));
}

void ActivityOwner::AddHandler(const EventHandler& handler) {
    SceneController::Scene().AddHandler(handler);
    Recorded().eventNodes.push_back(handler);
}

void ActivityOwner::RemoveHandler(const EventHandler& handler) {
    if (const auto& scene = SceneController::Instance().CurScene()) scene->RemoveHandler(handler);
    if (!records) return;
    const auto recorded = std::ranges::find(records->eventNodes, handler);
    if (recorded != records->eventNodes.end()) records->eventNodes.erase(recorded);
}

void ActivityOwner::Deliver(const std::type_info& type, const BaseEvent& event) {
    SceneController::Scene().Deliver(type, event);
}

void ActivityOwner::Enqueue(QueuedEvent event) {
    SceneController::Scene().Enqueue(std::move(event));
}

void ActivityOwner::ReleaseActivities() {
    const std::unique_ptr<Records> released = std::move(records);
    if (!released) return;
    for (const Routine& routine : released->routines) routine.Stop();
    for (const EventHandler& handler : released->eventNodes) RemoveHandler(handler);
    for (const TimerHandle& timer : released->timers) timer.Kill();
    for (const Tween& tween : released->tweens) tween.Kill();
}

}  // namespace Corvane
