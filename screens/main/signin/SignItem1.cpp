/*
 * Shows one day's reward and its state, which follows from the number of dates signed. SetData
 * redraws everything and is called again after a sign-in. It starts the button's move and then
 * picks the visible child of ShowStatus, which a click later reads to decide whether to call back.
 */
#include "screens/main/signin/SignItem1.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"

REGISTER_COMPONENT(SignItem1, BaseComponent, numTexts, iconImage, itemSprites, guang, ShowStatus, clickBtn, basePos,
                   upPos, moveTime)

namespace {

SignItem1::State StateOf(int dayIndex) {
    const auto signedDays = std::ssize(ModelAccess::Player().signDates);
    // With two days signed, days 0 and 1 are signed, day 2 can be signed if CheckCanSign allows
    // it, and day 3 must wait.
    if (dayIndex < signedDays) return SignItem1::kSigned;
    if (dayIndex == signedDays && GameModel::Instance().CheckCanSign()) return SignItem1::kSignNow;
    return SignItem1::kLater;
}

}  // namespace

void SignItem1::OnCreate() {
    guang->SetActive(false);
    clickBtn->onClick.Add(this, &SignItem1::ClickSignBtn);
}

void SignItem1::SetData(int dayIndex, Handler<> callBack) {
    signCallBack = std::move(callBack);
    const BagItemData reward = GameModel::Instance().GetSignReward(dayIndex);
    iconImage->sprite = itemSprites.at(ToIndex(reward.itemType));
    for (const Ref<Label>& numText : numTexts) numText->text = "x" + std::to_string(reward.Count());

    const State state = StateOf(dayIndex);
    StartTween(state == kSignNow);
    UpdateStatus(state);
}

void SignItem1::StartTween(bool up) {
    signTween.Kill();
    // The glow changes only when the move ends, so it lights after the rise and goes out after the
    // fall.
    signTween = Tweens::LocalMove(clickBtn->GetNode(), up ? upPos : basePos, moveTime)
                    .SetEase(Ease::OutBack)
                    .OnComplete(this, [this, up] { guang->SetActive(up); });
}

void SignItem1::UpdateStatus(int state) {
    for (int look = 0; look < ShowStatus->ChildCount(); ++look) ShowStatus->Child(look)->SetActive(look == state);
}

void SignItem1::ClickSignBtn() {
    if (ShowStatus->Child(kSignNow)->ActiveSelf()) signCallBack();
}
