/*
 * On each showing, swings the node's scale between 1.25 and bigMul, taking bigTime each way, until
 * hiding kills the tween.
 */
#include "game/widgets/decorations/ScaleTween.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScaleTween, Component, bigMul, bigTime, scaleEase)

void ScaleTween::OnShow() {
    constexpr float kSmallScale = 1.25f;
    GetNode()->SetScale(kSmallScale);
    scaleTween = Tweens::Scale(GetNode(), bigMul, bigTime).SetEase(scaleEase).SetLoops(Tween::kForever, LoopType::Yoyo);
}
