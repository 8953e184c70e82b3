#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

using Action = std::function<void()>;

// A callback with an owner and an identity. Two handlers are equal when they name the same method of the same object,
// or when one is a copy of the other. Calling an empty handler, or one whose owner is gone, does nothing.
//
//     Handler<int> a{this, &Counter::Add};      // the method may also take no arguments
//     Handler<int> b{this, [this](int n) { ... }};
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class F>
    requires std::is_invocable_v<F&, Args...> Handler(Owner owner, F function)
        : body(std::make_shared<Body>(Body{std::move(owner), std::move(function)})) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* target, Method method)
        : Handler(Owner(target), [target, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                  (target->*method)(args...);
              } else {
                  (target->*method)();
              }
          }) {
        static_assert(sizeof method == sizeof body->method);
        std::memcpy(body->method.data(), &method, sizeof method);
    }

    explicit operator bool() const { return body && body->owner.Alive(); }
    bool OwnedBy(const Owner& owner) const { return body && body->owner == owner; }

    void operator()(Args... args) const {
        // The call may reassign this very handler.
        const std::shared_ptr<Body> held = body;
        if (held && held->owner.Alive() && held->function) held->function(args...);
    }

    bool operator==(const Handler& other) const {
        if (body == other.body) return true;
        return body && other.body && body->method != MethodBytes{} && body->method == other.body->method &&
               body->owner == other.body->owner;
    }

private:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;
    struct Body {
        Owner owner;
        std::function<void(Args...)> function;
        MethodBytes method{};
    };
    std::shared_ptr<Body> body;
};

// A list of handlers, called in the order they were added. One added twice runs twice, and removal takes out its last
// occurrence. A call walks the list as it was when the call began, so handlers may change it or destroy the signal.
template <class... Args>
class Signal {
public:
    void Add(Handler<Args...> handler) {
        if (handler) Edit().push_back(std::move(handler));
    }
    template <class Target, class F>
    void Add(Target target, F function) {
        Add(Handler<Args...>(target, std::move(function)));
    }

    void Remove(const Handler<Args...>& handler) {
        List& list = Edit();
        for (auto at = list.end(); at != list.begin();) {
            if (*--at == handler) {
                list.erase(at);
                return;
            }
        }
    }
    template <class T, class Method>
    void Remove(T* target, Method method) {
        Remove(Handler<Args...>(target, method));
    }

    void Clear() { handlers.reset(); }
    bool Empty() const { return !handlers || handlers->empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler<Args...>>;

    List& Edit() {
        if (!handlers) handlers = std::make_shared<List>();
        if (handlers.use_count() > 1) handlers = std::make_shared<List>(*handlers);
        std::erase_if(*handlers, [](const auto& handler) { return !handler; });
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};
