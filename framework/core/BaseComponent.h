#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/core/ActivityOwner.h"
#include "framework/core/Command.h"

namespace Corvane {

class IBaseObject;

// A component that can take the scene's commands.
class IBaseComponent : public INotify {
public:
    virtual Component& component() = 0;

    // Has the commands shown to OnNotify: as a plain observer, or in the named chain. Throws if they already are.
    virtual void SetNotify(std::string chainPoint) = 0;
    virtual void ReleaseNotify() = 0;

protected:
    ~IBaseComponent() = default;
};

// The base of the game's components; see ActivityOwner for its events, timers, routines and tweens. They go on while
// the component is hidden, and end when it is destroyed.
class BaseComponent : public Component, public ActivityOwner, public IBaseComponent {
public:
    ~BaseComponent() override;

    Component& component() final { return *this; }

    void SetNotify(std::string chainPoint = {}) final;
    void ReleaseNotify() final;
    void OnNotify(ICommand&) override {}

protected:
    // An override calls this one.
    void OnDestroy() override;

private:
    const Tracked& Self() const final { return *this; }

    std::shared_ptr<IBaseObject> cmdAdaptor;
};

}  // namespace Corvane

using Corvane::BaseComponent;
