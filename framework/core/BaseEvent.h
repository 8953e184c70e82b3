#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "engine/core/Signal.h"

namespace Corvane {

// The base of every event. An event is a plain value, and its class says what happened.
//
//     struct CoinEvent : BaseEvent { int count = 0; };
//     PostEvent(CoinEvent{.count = 5});
struct BaseEvent {};

template <class E>
concept EventClass = std::derived_from<E, BaseEvent> && !std::same_as<E, BaseEvent>;

// An event in a queue, with its class. It is empty when there was none to take.
struct QueuedEvent {
    const std::type_info* type = nullptr;
    std::shared_ptr<const BaseEvent> event;

    explicit operator bool() const { return event != nullptr; }
};

// The handler of one event class. Like a Handler it has an owner, and equals its copies and any other handler that
// names the same method of the same object.
struct EventHandler {
    // `function` is a method of `target` or a lambda, and takes the event or nothing.
    template <EventClass E, class Target, class F>
    static EventHandler For(Target target, F function) {
        EventHandler handler{&typeid(E), &typeid(Target), &typeid(F), Owner(target)};
        if constexpr (std::is_pointer_v<Target>) handler.targetType = &typeid(*target);
        if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(handler.method.data(), &function, sizeof(F));
        handler.call = {handler.owner, [target, function]([[maybe_unused]] const BaseEvent& event) mutable {
                            if constexpr (std::is_member_function_pointer_v<F>) {
                                Invoke<E>(event, function, target);
                            } else {
                                (void)target;
                                Invoke<E>(event, function);
                            }
                        }};
        return handler;
    }

    bool operator==(const EventHandler& other) const;

    const std::type_info* eventType = nullptr;
    const std::type_info* targetType = nullptr;
    const std::type_info* functionType = nullptr;
    Owner owner = Owner::Forever();
    std::array<char, 2 * sizeof(void*)> method{};
    Handler<const BaseEvent&> call;

private:
    template <class E, class F, class... Target>
    static void Invoke([[maybe_unused]] const BaseEvent& event, F& function, Target&... target) {
        if constexpr (std::is_invocable_v<F&, Target&..., const E&>) {
            std::invoke(function, target..., static_cast<const E&>(event));
        } else {
            std::invoke(function, target...);
        }
    }
};

// Adding, removing, sending and posting. A handler hears exactly one class, and never runs after its target is gone.
//
//     AddEvent<CoinEvent>(this, &TopBar::OnCoin);
//     AddEvent<CoinEvent>(this, [this](const CoinEvent& event) { ... });
class IEventOperation {
public:
    // The result serves to remove a lambda again.
    template <EventClass E, class Target, class F>
    EventHandler AddEvent(Target target, F function) {
        const EventHandler handler = EventHandler::For<E>(std::move(target), std::move(function));
        AddHandler(handler);
        return handler;
    }
    // Takes out the handler's last occurrence, if it has one.
    template <EventClass E, class Target, class Method>
    void RemoveEvent(Target* target, Method method) {
        RemoveHandler(EventHandler::For<E>(target, method));
    }
    void RemoveEvent(const EventHandler& handler) { RemoveHandler(handler); }

    // Delivers it at once. A handler's exception reaches the sender as a QuillonFrameworkException.
    template <EventClass E>
    void SendEvent(const E& event) {
        Deliver(typeid(E), event);
    }
    // Queues it for the next drain.
    template <EventClass E>
    void PostEvent(E event) {
        Enqueue({&typeid(E), std::make_shared<const E>(std::move(event))});
    }

    virtual void AddHandler(const EventHandler& handler) = 0;
    virtual void RemoveHandler(const EventHandler& handler) = 0;
    virtual void Deliver(const std::type_info& type, const BaseEvent& event) = 0;
    virtual void Enqueue(QueuedEvent event) = 0;

protected:
    ~IEventOperation() = default;
};

}  // namespace Corvane

using Corvane::BaseEvent;
using Corvane::EventHandler;
using Corvane::IEventOperation;
