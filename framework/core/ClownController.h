#pragma once

#include <vector>

#include "framework/core/Clown.h"

namespace Corvane {

class IClownController {
public:
    virtual void Run(ObjectPtr<IClown> clown) = 0;
    virtual bool IsEmpty() const = 0;

protected:
    ~IClownController() = default;
};

// A scene's runner of timed actions: it starts those handed to it, and destroys them once they have completed.
class ClownController final : public SceneObject, public IClownController, public IUpdate {
public:
    // Null between two scenes.
    static ClownController* Instance();
    static void SetInstance(Ref<ClownController> controller);

    void Run(ObjectPtr<IClown> clown) override { clownList.push_back(std::move(clown)); }
    bool IsEmpty() const override { return clownList.empty(); }
    void Remove(const IClown& clown);
    void Update() override;

private:
    std::vector<ObjectPtr<IClown>> clownList;
};

}  // namespace Corvane
