#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"

struct RoutineState;

// What a routine can co_await, besides another Routine.
struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
// Asked at once, and then once a frame. Give it a named lambda or one that captures only pointers: GCC 12 destroys the
// temporaries of a co_await expression twice.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F ready) : condition(std::move(ready)) {}
    std::function<bool()> condition;
};

// A resumable routine, and the handle to it. It does nothing until it is started, never resumes after an owner is gone,
// and may be stopped from anywhere, itself included. An exception that leaves it is logged. Take parameters by value.
//
//     Routine Blink() { co_await WaitSeconds{0.5f}; ... }
//     Blink().Start(this);
//
// Awaiting a routine that has not been started runs it as a part of the waiting one.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Pause {
            bool ready;
            bool await_ready() const { return ready; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        Pause await_transform(NextFrame) const;
        Pause await_transform(WaitSeconds wait) const;
        Pause await_transform(WaitRealSeconds wait) const;
        Pause await_transform(const WaitUntil& wait) const;
        Pause await_transform(const Routine& other) const;
    };

    Routine() = default;

    // Runs it up to its first wait.
    Routine Start(Owner owner) const;
    // It ends with this owner as well.
    Routine OwnedBy(Owner owner) const;
    void Stop() const;
    // Started, and neither finished nor stopped.
    bool Running() const;
    bool operator==(const Routine&) const = default;

    static void StopAllOf(const Owner& owner);
    // Called by the frame loop.
    static void StepAll();
    static void Clear();

private:
    std::shared_ptr<RoutineState> state;
};
