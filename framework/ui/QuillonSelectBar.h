#pragma once

#include <vector>

#include "framework/ui/QuillonToggle.h"

// Hands its listeners to its toggles, and gives each its index as Inf. It does so when it is created: listeners that
// join later do not reach the toggles.
class QuillonSelectBar : public BaseComponent {
public:
    std::vector<Ref<QuillonToggle>> toggles;
    bool canSwitchOff = false;

    OnToggleClickEventHandler OnClickEvent;
    OnToggleClickWhileIsOnEventHandler OnClickWhileIsOnEvent;

protected:
    void OnCreate() override;
};
