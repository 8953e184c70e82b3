#pragma once

#include "framework/ui/UIPanelComponent.h"

class Button;
class Label;
struct CurrencyOffer;

// Offers an amount of one currency for an advert, and closes after the last advert that the offer allows. Whoever opens
// it checks that there is one left.
class CurrencyAdPanel : public UIPanelComponent {
public:
    Ref<Label> numText;
    Ref<Label> titleText;
    Ref<Button> getBtn;
    Ref<Button> closeBtn;

protected:
    explicit CurrencyAdPanel(const CurrencyOffer& offer) : offer(offer) {}

private:
    void OnCreate() override;
    void ShowAdvertsLeft(const char* title);
    void ClickGetBtn();
    void ClickCloseBtn() { Close(); }
    // The reward is granted also when the panel has gone.
    static void GetADReward(const CurrencyOffer& offer, const Ref<CurrencyAdPanel>& panel, bool isSucc);

    const CurrencyOffer& offer;
};

class GetCoinPanel : public CurrencyAdPanel {
public:
    static constexpr int adCoin = 500'000;
    GetCoinPanel();
};

class GetDiamondPanel : public CurrencyAdPanel {
public:
    static constexpr int adDiamond = 50;
    GetDiamondPanel();
};

class GetTicketsPanel : public CurrencyAdPanel {
public:
    static constexpr int adTickets = 2;
    GetTicketsPanel();
};
