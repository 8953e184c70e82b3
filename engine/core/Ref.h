#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

// Tells whether some Tracked object is still alive, without keeping it so. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    bool Alive() const { return state && state->alive; }
    // True once the object is gone; a lifeline that was never tied to one is neither alive nor cut.
    bool Cut() const { return state && !state->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    State* state = nullptr;
};

// The base of everything that can be held by a Ref or own a callback.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifeline& Life() const { return life; }

protected:
    // From here on every Ref to this object is null and its callbacks no longer run.
    void Expire();

private:
    Lifeline life;
};

[[noreturn]] void ThrowDeadRef(const char* function);

// A weak handle. It is null once its target is destroyed, and using a null one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : target(object), life(object ? object->Life() : Lifeline{}) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when the target is gone. Do not keep the pointer beyond the frame.
    T* Get() const { return life.Alive() ? target : nullptr; }
    T* operator->() const {
        if (!life.Alive()) ThrowDeadRef(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return life.Alive(); }
    const Lifeline& Life() const { return life; }

    // Null when the target is of another class.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !life.Alive(); }

private:
    T* target = nullptr;
    Lifeline life;
};

// Whom a callback belongs to: pass `this` or a Ref. The callback never runs after its owner is gone.
class Owner {
public:
    Owner(const Tracked* object) : life(object->Life()) {}
    template <class T>
    Owner(const Ref<T>& object) : life(object.Life()), wasNull(!object) {}
    // For callbacks of services that live as long as the application.
    static Owner Forever() { return {}; }

    bool Alive() const { return !wasNull && !life.Cut(); }
    bool operator==(const Owner&) const = default;

private:
    Owner() = default;

    Lifeline life;
    bool wasNull = false;
};
