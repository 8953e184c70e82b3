#pragma once

#include <vector>

#include "framework/ui/QuillonToggle.h"

class IQuillonSelectBar {
public:
    OnToggleClickEventHandler OnClickEvent;
    OnToggleClickWhileIsOnEventHandler OnClickWhileIsOnEvent;

    // For a bar that needs setting up by its owner; the stock one does not.
    virtual void Init() {}

protected:
    ~IQuillonSelectBar() = default;
};

// Hands its listeners to its toggles, and gives each its index as Inf. It does so when it is created: listeners that
// join later do not reach the toggles.
class QuillonSelectBar : public BaseComponent, public IQuillonSelectBar {
public:
    std::vector<Ref<QuillonToggle>> toggles;
    bool canSwitchOff = false;

protected:
    void OnCreate() override;
};
