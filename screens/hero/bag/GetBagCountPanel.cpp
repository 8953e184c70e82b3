/*
 * Sells bag capacity for diamonds: the number of past purchases picks the price, and a purchase
 * raises that number, tells the bag's slots, reports to the server and closes the panel.
 */
#include "screens/hero/bag/GetBagCountPanel.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

REGISTER_COMPONENT(GetBagCountPanel, UIPanelComponent, getBtn, showCostText, closeBtn)

using ModelAccess::Player;

std::optional<int> GetBagCountPanel::Price() {
    const int bought = Player().buyBagCount;
    // With five prices, a count of 0 costs 100 and a count of 4 costs 2500. From 5 on there is no
    // price, which OnCreate shows as "Max" with the button disabled.
    if (bought < 0 || bought >= std::ssize(costDiamon)) return std::nullopt;
    return costDiamon[bought];
}

void GetBagCountPanel::OnCreate() {
    getBtn->onClick.Add(this, &GetBagCountPanel::ClickGetBtn);
    closeBtn->onClick.Add(this, &GetBagCountPanel::ClickCloseBtn);
    const auto price = Price();
    showCostText->text = price ? std::to_string(*price) : "Max";
    getBtn->SetInteractable(price.has_value());
}

void GetBagCountPanel::ClickGetBtn() {
    const auto price = Price();
    if (!price) return;
    GameModel& model = GameModel::Instance();
    // Having exactly the price is enough.
    if (Player().diamond < *price) {
        MyAudioCtrl::Instance()->PlayEffect("qtbugou.mp3");
        model.ShowAlert("Not enough");
        return;
    }
    MyAudioCtrl::Instance()->PlayEffect("qtdianji.mp3");
    model.AddDiamond(-*price);
    // Raised before the event and the upload, so that both see the state after the purchase.
    ++Player().buyBagCount;
    ModelAccess::Post(BagHadCountEvent{});
    Upload_unlock();
    Close();
}

void GetBagCountPanel::Upload_unlock() const {
    GameModel::Instance().UploadData(
        "unlock", Format("buyCount_{0}|coin_{1}|diamond_{2}|", Player().buyBagCount, Player().coin, Player().diamond));
}
