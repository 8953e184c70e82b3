/*
 * Runs a reward pop-up from its opening sound to its closing. Show hands the items to the scroll
 * view, and the collect button is ignored until that view reports that the show is over.
 * Collecting then calls the opener, hides the backdrop and closes once the scroll view is done.
 */
#include "screens/main/rewards/RewardPopUp.h"

#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "screens/main/rewards/RewardScrollView.h"

REGISTER_COMPONENT(RewardPopUp, UIPanelComponent, closeBtn, rewardScrollView, bg)

void RewardPopUp::OnCreate() {
    MyAudioCtrl::Instance()->PlayEffect("qtdakai.mp3");
    closeBtn->onClick.Add(this, &RewardPopUp::ClickCollectBtn);
}

void RewardPopUp::Show(std::vector<BagItemData> items, RewardCallBack onCollect) {
    callBack = std::move(onCollect);
    const auto showOver = [this] {
        isShowOver = true;
        OnShowOver();
    };
    rewardScrollView->ShowItems(std::move(items), {this, showOver});
}

void RewardPopUp::ClickCollectBtn() {
    if (!isShowOver || isTween) return;
    // Stays true from here on, so the opener's callback runs at most once per pop-up.
    isTween = true;
    closeBtn->GetNode()->SetActive(false);
    // The pop-up covers the screen, so it has to close whatever happens in there.
    Console::Guarded([this] { callBack({}); });
    bg->SetActive(false);
    rewardScrollView->CloseItems({this, &RewardPopUp::Close});
}
