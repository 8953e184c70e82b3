#pragma once

#include "engine/ui/Button.h"
#include "framework/core/BaseComponent.h"

// The bar at the top of the game screen: the coin and diamond adverts while today's last, the sign-in and the settings.
// Flying coins and diamonds land on its counters.
class TopUICtrl : public BaseComponent {
public:
    Ref<Button> coinBtn;
    Ref<Button> diamonBtn;
    Ref<Button> setBtn;
    // Its first child is its red dot.
    Ref<Button> signBtn;
    Ref<Node> coinTargetImage;
    Ref<Node> diamondTargetImage;

private:
    void OnCreate() override;
    void OnStart() override { CheckShowSign(); }

    void CheckFreeCoinAD();
    void CheckFreeDiamonAD();
    void CheckShowSign();
    void CheckHadSignReward();

    void ClickCoinBtn();
    void ClickDiamonBtn();
    void ClickSetBtn();
    void ClickSignBtn();
};
