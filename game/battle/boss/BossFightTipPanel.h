#pragma once

#include "framework/ui/UIPanelComponent.h"

class Button;

// Asks before the player leaves a running boss fight. Its result is true for leaving. It goes by itself when the fight
// ends.
class BossFightTipPanel : public UIPanelComponent {
public:
    void ClickExitBtn();
    void ClickContinueBtn() { Close(); }
    void ClickCloseBtn() { Close(); }
    void OverEvent() { Close(); }

    Ref<Button> exitBtn;
    Ref<Button> continueBtn;
    Ref<Button> closeBtn;

protected:
    void OnCreate() override;
};
