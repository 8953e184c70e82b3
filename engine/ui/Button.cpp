/*
 * Gives controls their pressed and disabled looks and passes clicks on to onClick. Pointer events,
 * SetInteractable and OnShow update the state and end in ShowState, which writes the look to the
 * node's Graphic.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Control, Component, interactable, pressedSprite, disabledSprite, pressedTint, disabledTint)
REGISTER_COMPONENT(Button, Control)
REGISTER_COMPONENT(ClickTrigger, Component)

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Control::Usable() const {
    return interactable && Running() && Pointer::GroupsAllow(*GetNode());
}

void Control::OnPointerDown(const PointerEvent&) {
    pressed = Usable();
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ShowState();
}

void Control::OnShow() {
    ShowState();
}

void Control::OnHide() {
    // The look is not updated here, since OnShow does so before the control is seen again.
    pressed = false;
}

void Control::ShowState() {
    auto* graphic = GetNode()->FindRaw<Graphic>();
    if (!graphic) return;
    // Disabled goes before pressed; in neither state the sprite is empty and the tint is the
    // default.
    const Sprite sprite = !interactable ? disabledSprite : pressed ? pressedSprite : Sprite{};
    const Color tint = !interactable ? disabledTint : pressed ? pressedTint : Color{};
    // A state sprite takes the place of the tint, so the two are not combined.
    graphic->stateTint = sprite ? Color{} : tint;
    if (auto* image = dynamic_cast<Image*>(graphic)) image->stateSprite = sprite;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Usable()) onClick();
}

void ClickTrigger::OnPointerClick(const PointerEvent& event) {
    if (Pointer::GroupsAllow(*GetNode())) onClick(event);
}
