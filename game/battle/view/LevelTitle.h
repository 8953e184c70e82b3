#pragma once

#include <string>

#include "framework/core/BaseComponent.h"

class Button;
class Label;

// The map's number and name over the main view, with the stage counter and the buttons for the damage statistics and
// for another try at the boss.
class LevelTitle : public BaseComponent {
public:
    // The map counts from 0.
    void SetData(int index);
    void QuilLevel();
    void UpdateStatu();
    void ShowValue(std::string text);
    void ShowBossBtn(bool show);
    // The boss is announced by the fight view's intro, not here.
    void ShowBoss() {}
    void SetToBossAct(Handler<> action) { toBossAct = std::move(action); }
    void ClickDamageBtn();
    void ClickToBossBtn();

    Ref<Label> levelText;
    Ref<Label> levelTitleText;
    Ref<Label> passLevelValueText;
    Ref<Button> damageBtn;
    Ref<Button> toBossBtn;

    int levelIndex = 0;

protected:
    void OnCreate() override;

private:
    TimerHandle bossTimer;
    Handler<> toBossAct;
};
