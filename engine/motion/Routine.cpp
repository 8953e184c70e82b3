/*
 * Runs coroutines in slices, one frame at a time. Start runs a routine up to its first wait; each
 * co_await goes through an await_transform, which leaves in the shared RoutineState what to wait
 * for, and StepAll resumes the routine once that has come about. Stopping only sets a mark.
 * StepAll frees the frames of ended routines after it has stepped them all, so that no coroutine
 * is destroyed while it executes.
 */
#include "engine/motion/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"

struct RoutineState {
    explicit RoutineState(std::coroutine_handle<> frame) : frame(frame) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { Release(); }

    bool Running() const {
        // A part asks its whole as well, so stopping the outer routine, or losing one of its
        // owners, ends the parts below it.
        return started && !over && std::ranges::all_of(owners, &Owner::Alive) && (!whole || whole->Running());
    }
    void Resume();
    void Step();
    void Release();

    std::coroutine_handle<> frame;
    std::vector<Owner> owners;
    // What it waits for: a routine that runs as a part of this one, or else a condition.
    std::shared_ptr<RoutineState> part;
    std::function<bool()> ready;
    RoutineState* whole = nullptr;
    std::int64_t pausedInFrame = 0;
    bool started = false;
    bool over = false;
    bool failed = false;
};

void RoutineState::Resume() {
    // Cleared before resuming, because the body may set a new condition at its next wait.
    ready = nullptr;
    frame.resume();
    // Step compares this, so a routine that was started or resumed in this frame does not go on
    // before the next one.
    pausedInFrame = Clock::FrameCount();
    over = over || frame.done();
}

void RoutineState::Step() {
    if (!Running() || pausedInFrame == Clock::FrameCount()) return;
    if (part) {
        part->Step();
        if (part->Running()) return;
        // A failed part takes the waiting routine down with it, level by level. A part that was
        // merely stopped lets it carry on.
        over = over || part->failed;
        failed = part->failed;
        std::exchange(part, nullptr)->Release();
    } else if (ready && !ready()) {
        return;
    }
    // Asked again, since the part or the condition may have stopped this routine.
    if (Running()) Resume();
}

// Never called while the routine is executing: a stop only marks it, and the frame loop frees it.
void RoutineState::Release() {
    over = true;
    ready = nullptr;
    whole = nullptr;
    if (part) std::exchange(part, nullptr)->Release();
    // The handle is cleared before the frame is destroyed, so a second Release, such as the
    // destructor's, finds nothing to do.
    if (frame) std::exchange(frame, nullptr).destroy();
}

namespace {

std::vector<std::shared_ptr<RoutineState>>& Started() {
    static auto& started = *new std::vector<std::shared_ptr<RoutineState>>;
    return started;
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.state = std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    state = routine.state.get();
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    state->failed = true;
    // This runs while the exception is being handled, so a bare throw hands it to Guarded. The
    // coroutine then goes to its final suspend and counts as done.
    Console::Guarded([] { throw; });
}

Routine::promise_type::Pause Routine::promise_type::await_transform(NextFrame) const {
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(WaitSeconds wait) const {
    state->ready = [until = Clock::Time() + wait.seconds] { return Clock::Time() >= until; };
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(WaitRealSeconds wait) const {
    state->ready = [until = Clock::RealTime() + wait.seconds] { return Clock::RealTime() >= until; };
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const WaitUntil& wait) const {
    // The condition itself may stop the routine, which must then pause here instead of running on.
    if (wait.condition() && state->Running()) return {true};
    state->ready = wait.condition;
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Routine& other) const {
    if (other.state && !other.state->started && !other.state->over) {
        state->part = other.state;
        other.state->whole = state;
        other.state->started = true;
        if (other.Running()) other.state->Resume();
        // A failed part also pauses the waiting routine, and its next Step ends it. A part that
        // finishes without a wait lets it continue in the same frame.
        if (other.Running() || other.state->failed || !state->Running()) return {false};
        std::exchange(state->part, nullptr)->Release();
        return {true};
    }
    // A routine that is already started is only watched, not stepped from here. One that is over,
    // or an empty handle, causes no pause.
    return await_transform(WaitUntil([other] { return !other.Running(); }));
}

Routine Routine::Start(Owner owner) const {
    // The routine may overwrite the handle that it was started through.
    Routine self = *this;
    if (!state || state->over || std::exchange(state->started, true)) return self;
    state->owners.push_back(std::move(owner));
    Started().push_back(state);
    if (self.Running()) self.state->Resume();
    return self;
}

Routine Routine::OwnedBy(Owner owner) const {
    if (state) state->owners.push_back(std::move(owner));
    return *this;
}

void Routine::Stop() const {
    if (state) state->over = true;
}

bool Routine::Running() const {
    return state && state->Running();
}

void Routine::StopAllOf(const Owner& owner) {
    for (const auto& routine : Started()) {
        if (std::find(routine->owners.begin(), routine->owners.end(), owner) != routine->owners.end())
            routine->over = true;
    }
}

void Routine::StepAll() {
    auto& started = Started();
    // Routines started during this loop have already run to their first wait, so they are left for
    // the next frame.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {
        RoutineState& routine = *started[i];
        try {
            routine.Step();
        } catch (const std::exception& error) {
            routine.over = true;
            Console::Error(error.what());
        }
    }
    // By index: freeing a routine's locals may start another.
    for (std::size_t i = 0; i < started.size(); ++i) {
        if (!started[i]->Running()) started[i]->Release();
    }
    // A routine that was stopped after the loop had passed it still has its frame, and stays
    // listed until the next call.
    std::erase_if(started, [](const auto& routine) { return !routine->frame; });
}

void Routine::Clear() {
    // The list is emptied first, so a routine started while locals are freed lands in a fresh
    // list.
    for (const auto& routine : std::exchange(Started(), {})) routine->Release();
}
