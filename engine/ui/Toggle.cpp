#include "engine/ui/Toggle.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Toggle, Control, isOn)

void Toggle::OnCreate() {
    SetOnWithoutNotify(isOn);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnWithoutNotify(value);
    onValueChanged(value);
}

void Toggle::SetOnWithoutNotify(bool value) {
    isOn = value;
    if (const auto on = GetNode()->FindChild("on")) on->SetActive(isOn);
    if (const auto off = GetNode()->FindChild("off")) off->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Usable()) SetOn(!isOn);
}
