#include "screens/hero/bag/BagItemScoreTween.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BagItemScoreTween, Component, upH, tweenTime)

void BagItemScoreTween::OnCreate() {
    baseY = GetNode()->LocalPosition().y;
}

void BagItemScoreTween::OnShow() {
    GetNode()->SetLocalPosition({GetNode()->LocalPosition().x, baseY});
    valueTween = Tweens::LocalMoveY(GetNode(), baseY + upH, tweenTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}
