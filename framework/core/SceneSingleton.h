#pragma once

#include "framework/core/BaseComponent.h"

namespace Corvane {

// A component that exists once. The first one is kept across scenes, and any later one destroys its own node, so that
// every scene may hold one. T is the deriving class.
template <class T>
class SceneSingleton : public BaseComponent {
public:
    // Null until the first one has been created.
    static const Ref<T>& Instance() { return Slot(); }

protected:
    // An override calls this one first.
    void OnCreate() override {
        if (Slot()) {
            GetNode()->Destroy();
            return;
        }
        Slot() = static_cast<T*>(this);
        GetNode()->KeepAcrossScenes();
    }

    // False for a latecomer that is on its way out.
    bool IsInstance() const { return Slot().Get() == this; }

private:
    static Ref<T>& Slot() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace Corvane

using Corvane::SceneSingleton;
