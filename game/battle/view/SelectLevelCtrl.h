#pragma once

#include <any>

#include "framework/core/BaseComponent.h"

class Button;

// The fight page's features, each shown once the player has come far enough: challenging a passed map and leaving that
// challenge, the formation, the quick battle and the bonuses.
class SelectLevelCtrl : public BaseComponent {
public:
    void IsPassLevel();
    void CheckGameStatu() { ShowStatus(); }
    void CheckGetRole();
    void ShowStatus();
    // Free entries are shown by the map selection itself.
    void CheckFreeTick() {}

    void ClickStrikeBtn();
    void ClickPlanBtn();
    void ClickChangeBtn();
    void ClickStartPlayBtn();

    Ref<Button> changeBtn;
    Ref<Button> startPlayBtn;
    Ref<Button> planBtn;
    Ref<Button> strikeBtn;
    Ref<Node> Buff;

protected:
    void OnCreate() override;

private:
    void OnMapChosen(const std::any& result);
};
