/*
 * Flies one pooled icon in two straight legs, the first in local space and the second in world
 * space, then hands it back and reports its arrival. The page is checked at the start and again on
 * ShowGamePanelEvent.
 */
#include "game/widgets/flyin/CoinFly.h"

#include "engine/scene/Registration.h"
#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(CoinFly, BaseComponent, flyTime1, flyTime2)

void CoinFly::OnCreate() {
    AddEvent<ShowGamePanelEvent>(this, &CoinFly::CheckIsOtherPanel);
}

void CoinFly::StartTween1(int page, Vec2 pos1, Vec2 pos2, Handler<> arrived) {
    showIndex = page;
    targetPos1 = pos1;
    targetPos2 = pos2;
    overCallBack = std::move(arrived);
    CheckIsOtherPanel();
    moveSequence = Tweens::NewSequence(this)
                       .Append(Tweens::LocalMove(GetNode(), targetPos1, flyTime1).SetEase(Ease::Linear))
                       .Append(Tweens::Move(GetNode(), targetPos2, flyTime2).SetEase(Ease::Linear))
                       .AppendCallback({this, &CoinFly::Arrive});
}

void CoinFly::Arrive() {
    recyleCallBack(GetNode());
    // The member is emptied before the callback runs, so a flight started from inside it keeps its
    // own callback.
    std::exchange(overCallBack, nullptr)();
}

void CoinFly::CheckIsOtherPanel() {
    const Ref<IBottomUICtrl>& bar = GameModel::Instance().bottomUICtrl;
    // This only hides: returning to the page does not bring the icon back, and the pool activates
    // it again on reuse.
    if (bar && bar->CurShowIndex() != showIndex) GetNode()->SetActive(false);
}
