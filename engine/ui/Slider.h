#pragma once

#include "engine/ui/Button.h"

// A value chosen along the node's width. Its descendant "fill" (a filled image) and child "handle" show it, if present.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    // For templates and for reading; code sets it with SetValue.
    float value = 0;
    Signal<float> onValueChanged;

    // Clamps, and notifies on a real change.
    void SetValue(float wanted);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ShowValue();
};
