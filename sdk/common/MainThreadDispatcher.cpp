/*
 * Holds routines from any thread in a locked queue until OnFrame starts them.
 */
#include "sdk/common/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MainThreadDispatcher, Component)

namespace {

std::mutex waitingLock;
std::vector<Routine> waiting;

// Empties the queue under the lock and returns the batch, so routines start with the lock
// released. One that enqueues another does not deadlock, and the newcomer waits for the next
// frame.
std::vector<Routine> TakeWaiting() {
    const std::lock_guard lock(waitingLock);
    return std::exchange(waiting, {});
}

}  // namespace

void MainThreadDispatcher::Enqueue(Routine routine) {
    const std::lock_guard lock(waitingLock);
    waiting.push_back(std::move(routine));
}

void MainThreadDispatcher::OnFrame() {
    for (const Routine& routine : TakeWaiting()) routine.Start(this);
}
