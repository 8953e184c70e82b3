#pragma once

#include <memory>
#include <vector>

#include "framework/core/BaseObject.h"
#include "framework/core/IndexContainer.h"

namespace Corvane {

inline constexpr int kInitialSlots = 64;

class IBaseObjectContainer {
public:
    virtual void Add(BaseObject& object) = 0;
    virtual void Remove(BaseObject& object) = 0;

protected:
    ~IBaseObjectContainer() = default;
};

class IUpdateController : public IBaseObjectContainer, public IUpdate {
protected:
    ~IUpdateController() = default;
};

class UpdateContainer final : public IndexContainer<BaseObject> {
public:
    UpdateContainer() : IndexContainer("UpdateContainer", kInitialSlots) {}

private:
    void SetInnerIndex(BaseObject& item, int index) override { item.m_innerUpdateIndex = index; }
    int GetInnerIndex(const BaseObject& item) const override { return item.m_innerUpdateIndex; }
};

// Steps plain objects in slot order. An object waits until the next Update begins, so one made during a step is first
// stepped in the following frame.
class UpdateController final : public IUpdateController {
public:
    void Add(BaseObject& object) override;
    // Also keeps out an object that is still waiting.
    void Remove(BaseObject& object) override;
    void Update() override;

    const std::vector<std::shared_ptr<BaseObject>>& Waiting() const { return preContainer; }
    const UpdateContainer& Admitted() const { return updateContainer; }

private:
    std::vector<std::shared_ptr<BaseObject>> preContainer;
    UpdateContainer updateContainer;
};

}  // namespace Corvane
