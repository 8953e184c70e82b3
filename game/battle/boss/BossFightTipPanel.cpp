/*
 * Closes the question with a result that stays false unless the exit button sets it.
 */
#include "game/battle/boss/BossFightTipPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/GameEvents.h"

REGISTER_COMPONENT(BossFightTipPanel, UIPanelComponent, exitBtn, continueBtn, closeBtn)

void BossFightTipPanel::OnCreate() {
    // Staying is the default, because the other buttons and the end of the fight close the panel
    // without touching the result.
    Result = false;
    exitBtn->onClick.Add(this, &BossFightTipPanel::ClickExitBtn);
    continueBtn->onClick.Add(this, &BossFightTipPanel::ClickContinueBtn);
    closeBtn->onClick.Add(this, &BossFightTipPanel::ClickCloseBtn);
    AddEvent<BossFightOverEvent>(this, &BossFightTipPanel::OverEvent);
}

void BossFightTipPanel::ClickExitBtn() {
    Result = true;
    Close();
}
