#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/core/ActivityOwner.h"
#include "framework/core/Command.h"

namespace Corvane {

class BaseObject;

// The base of the game's components; see ActivityOwner for its events, timers, routines and tweens. They go on while
// the component is hidden, and end when it is destroyed.
class BaseComponent : public Component, public ActivityOwner, public INotify {
public:
    ~BaseComponent() override;

    // Has the scene's commands shown to OnNotify: as a plain observer, or in the named chain. Throws if they already
    // are.
    void SetNotify(std::string chainPoint = {});
    void ReleaseNotify();
    void OnNotify(ICommand&) override {}

protected:
    // An override calls this one.
    void OnDestroy() override;

private:
    const Tracked& Self() const final { return *this; }

    std::shared_ptr<BaseObject> cmdAdaptor;
};

}  // namespace Corvane

using Corvane::BaseComponent;
