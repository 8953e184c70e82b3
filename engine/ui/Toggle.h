#pragma once

#include "engine/ui/Button.h"

// A check box or switch. Its children named "on" and "off", if it has them, are shown by its state.
class Toggle : public Control {
public:
    // For templates and for reading; code sets it with SetOn.
    bool isOn = false;
    Signal<bool> onValueChanged;

    // Notifies on a real change.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnCreate() override;
};
