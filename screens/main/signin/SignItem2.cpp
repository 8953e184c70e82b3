/*
 * Shows a chest as out of reach, ready or opened, from the days signed and its entry in the
 * player's list. CanOpen is the shared test: it enables the button here, and SignCtrl repeats it
 * before paying.
 */
#include "screens/main/signin/SignItem2.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/data/StaticData.h"
#include "game/model/ModelAccess.h"

using ModelAccess::Player;

REGISTER_COMPONENT(SignItem2, Component, rewardBtn, overImage, maskImage, bigScale, scaleTime)

namespace {

bool IsReached(int chestIndex) {
    return std::ssize(Player().signDates) >= StaticData::reward2Indexs.at(chestIndex);
}

}  // namespace

bool SignItem2::CanOpen(int chestIndex) {
    return IsReached(chestIndex) && Player().hadSignReward2StatuList.at(chestIndex) == 0;
}

void SignItem2::OnCreate() {
    rewardBtn->onClick.Add(this, &SignItem2::ClickRewardBtn);
}

void SignItem2::SetData(int chestIndex, Handler<int> callBack) {
    rewardIndex = chestIndex;
    getRewardCallaBack = std::move(callBack);

    const bool reached = IsReached(chestIndex);
    const bool canOpen = CanOpen(chestIndex);
    rewardBtn->SetInteractable(canOpen);
    Pulse(canOpen);
    // Reached but not to be opened means that it was opened already.
    overImage->SetActive(reached && !canOpen);
    maskImage->SetActive(!reached);
}

void SignItem2::Pulse(bool on) {
    if (!on) {
        scaleTween.Kill();
        // A stopped pulse can leave the button at any size between 1 and bigScale.
        rewardBtn->GetNode()->SetScale(1);
    } else if (!scaleTween.Active()) {
        // A running pulse is left alone, so that a redraw does not make it jump.
        scaleTween = Tweens::Scale(rewardBtn->GetNode(), bigScale, scaleTime)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}
