#pragma once

#include "framework/ui/UIPanelComponent.h"

class Button;
class Label;

// The settings: switches for music and sound effects, the version and the player's user id. The server is told of every
// change.
class SetPanel : public UIPanelComponent {
public:
    void MusicBtnClick();
    void EffBtnClick();
    // For a device that can vibrate; the desktop's template has no control for it.
    void ShakeBtnClick();
    void CloseBtnClick() { Close(); }

    Ref<Button> closeBtn;
    // Each carries a ShowImageStatu.
    Ref<Button> musicButton;
    Ref<Button> effectButton;
    Ref<Label> uidText;
    Ref<Label> versionsText;

private:
    void OnCreate() override;
    void ShowSwitches();
};
