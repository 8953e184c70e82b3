#pragma once

#include "engine/core/Signal.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

// What buttons, toggles and fields share: they can be switched off, and the first graphic of their node shows their
// state. Their node takes hits over its whole rectangle, with or without a graphic, and swallows the tap when switched
// off.
class Control : public Component, public PressHandler {
public:
    // For templates; code uses SetInteractable.
    bool interactable = true;
    // A state without a sprite of its own is shown by the tint.
    Sprite pressedSprite;
    Sprite disabledSprite;
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 1};

    void SetInteractable(bool value);
    // Switched on, and not below a group that is switched off.
    bool Usable() const;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void ShowState();

    bool pressed = false;
};

class Button : public Control {
public:
    // button->onClick.Add(this, &SetPanel::ClickCloseBtn);
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override;
};

// Hears taps on a node whose graphic takes hits, without looking like a button.
class ClickTrigger : public Component, public PressHandler {
public:
    Signal<const PointerEvent&> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};
