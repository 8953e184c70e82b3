#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Ref.h"

namespace Corvane {

// Holds a plain framework object. It compares equal to null once the object is destroyed, though the object's last
// state can still be read through it.
template <class T>
class ObjectPtr {
public:
    ObjectPtr() = default;
    ObjectPtr(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> ObjectPtr(std::shared_ptr<U> object) : object(std::move(object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> ObjectPtr(const ObjectPtr<U>& other) : object(other.Shared()) {}

    // Null when it is destroyed.
    T* Get() const { return object && !object->IsDestroyed() ? object.get() : nullptr; }
    const std::shared_ptr<T>& Shared() const { return object; }
    T* operator->() const {
        if (!object) ThrowDeadRef(__PRETTY_FUNCTION__);
        return object.get();
    }
    T& operator*() const { return *operator->(); }

    // Null when the object is of another class.
    template <class U>
    ObjectPtr<U> As() const {
        return std::dynamic_pointer_cast<U>(object);
    }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectPtr& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    std::shared_ptr<T> object;
};

}  // namespace Corvane

using Corvane::ObjectPtr;
