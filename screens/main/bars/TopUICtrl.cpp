/*
 * Opens a panel for each button of the top bar and keeps the buttons' visibility in step with the
 * saved data. The advert buttons are checked at creation and whenever their panel closes, since
 * the counts may have changed meanwhile. The sign-in button is checked at start and on two events,
 * and its dot also when its panel closes.
 */
#include "screens/main/bars/TopUICtrl.h"

#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(TopUICtrl, BaseComponent, coinBtn, diamonBtn, setBtn, signBtn, coinTargetImage, diamondTargetImage)

namespace {

void Open(std::string_view path, ClosedCallback closed = {}) {
    GI::UIMgr().Create(path, {}, PanelMaskMode::ClickDisappear, std::move(closed));
}

}  // namespace

void TopUICtrl::OnCreate() {
    coinBtn->onClick.Add(this, &TopUICtrl::ClickCoinBtn);
    diamonBtn->onClick.Add(this, &TopUICtrl::ClickDiamonBtn);
    setBtn->onClick.Add(this, &TopUICtrl::ClickSetBtn);
    signBtn->onClick.Add(this, &TopUICtrl::ClickSignBtn);
    CheckFreeCoinAD();
    CheckFreeDiamonAD();

    GameModel::Instance().coinTargetImage = coinTargetImage;
    GameModel::Instance().diamondTargetImage = diamondTargetImage;
    MyAudioCtrl::Instance()->AddEvent();
    AddEvent<ShowSignEvent>(this, &TopUICtrl::CheckShowSign);
    AddEvent<SignEvent>(this, &TopUICtrl::CheckShowSign);
}

void TopUICtrl::CheckFreeCoinAD() {
    // The button disappears as soon as the count reaches the maximum.
    coinBtn->GetNode()->SetActive(GI::Data().localData.freeADCoin < StaticData::maxFreeCoinCount);
}

void TopUICtrl::CheckFreeDiamonAD() {
    diamonBtn->GetNode()->SetActive(GI::Data().localData.freeADDiamond < StaticData::maxFreeDiamondCount);
}

void TopUICtrl::CheckShowSign() {
    // This only ever shows the button; nothing here hides it again. The dot is updated even while
    // the button is hidden.
    if (GI::Data().localData.hadSignPanel == 1) signBtn->GetNode()->SetActive(true);
    CheckHadSignReward();
}

void TopUICtrl::CheckHadSignReward() {
    signBtn->GetNode()->Child(0)->SetActive(GameModel::Instance().CheckCanSign());
}

void TopUICtrl::ClickCoinBtn() {
    Open("Prefabs/Panel/GetCoinPanel", {this, &TopUICtrl::CheckFreeCoinAD});
}

void TopUICtrl::ClickDiamonBtn() {
    Open("Prefabs/Panel/GetDiamondPanel", {this, &TopUICtrl::CheckFreeDiamonAD});
}

void TopUICtrl::ClickSetBtn() {
    Open("Prefabs/Panel/SetPanel");
}

void TopUICtrl::ClickSignBtn() {
    // Only the dot needs a new check here, because signing in does not remove the button.
    Open("Prefabs/Panel/SignPanel", {this, &TopUICtrl::CheckHadSignReward});
}
