/*
 * Gathers the checks, the payment and the reward pop-up that purchases go through. The checks
 * change no balance, and Pay does not look at it, so a caller runs the checks first and pays only
 * when they have passed.
 */
#include "screens/main/shop/Checkout.h"

#include "framework/ui/UIManager.h"
#include "game/data/StaticData.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/bars/BottomUICtrl.h"

namespace Checkout {

bool Affords(int diamonds) {
    if (ModelAccess::Player().diamond >= diamonds) return true;
    MyAudioCtrl::Instance()->PlayEffect("qtbugou.mp3");
    GameModel::Instance().ShowAlert(StaticData::notEnough);
    return false;
}

bool HasBagRoom(int places) {
    GameModel& model = GameModel::Instance();
    // Counts free places: a bag of 100 that holds 98 has room for 2 but not for 3. Only equipment
    // fills it.
    if (model.GetMaxBagCount() - std::ssize(model.playerBagEquips()) >= places) return true;
    PlayClick();
    if (model.CanBayBagCount()) {
        const int shopIndex = model.bottomUICtrl.As<BottomUICtrl>()->shopIndex;
        GI::UIMgr().Create("Prefabs/Panel/GetBagCountPanel", shopIndex, PanelMaskMode::ClickDisappear);
    } else {
        model.ShowAlert(StaticData::bagIsFull);
    }
    return false;
}

void Pay(int diamonds) {
    // The price goes in as a negative addition, so callers pass a positive number.
    GameModel::Instance().AddDiamond(-diamonds);
    PlayClick();
}

void PlayClick() {
    MyAudioCtrl::Instance()->PlayEffect("qtdianji.mp3");
}

void ShowRewards(std::vector<BagItemData> items, RewardCallBack collected) {
    GI::UIMgr().Create("Prefabs/Panel/RewardPanel_2", RewardAndCallBack{std::move(items), std::move(collected)});
}

}  // namespace Checkout
