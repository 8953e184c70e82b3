/*
 * Plays the open and close animations of panels as tweens. Each OnShow sets a starting pose and
 * hands a tween to Play; CloseWithEffect does the reverse and passes the caller's callback along
 * as the completion handler. Play keeps one tween per effect, so closing during the opening
 * replaces it.
 */
#include "framework/ui/UIShowHideEffects.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(UIShowHideBaseEffect, BaseComponent, durationIn, durationOut)
REGISTER_COMPONENT(UIShowHideWithFade, UIShowHideBaseEffect)
REGISTER_COMPONENT(UIShowHideWithFly, UIShowHideBaseEffect, dirVecIn, dirVecOut, distance)
REGISTER_COMPONENT(UIShowHideWithScale, UIShowHideBaseEffect, scale)
REGISTER_COMPONENT(UIShowHideWithScale1, UIShowHideBaseEffect)

void UIShowHideBaseEffect::Play(const Tween& tween, Handler<> onComplete) {
    twn.Kill();
    twn = tween.OnComplete(std::move(onComplete));
    SetTweenAutoDestory(twn);
}

void UIShowHideWithFade::OnShow() {
    group->alpha = 0;
    Play(Tweens::FadeGroup(group, 1, durationIn));
}

void UIShowHideWithFade::CloseWithEffect(Handler<> callback) {
    // Fetches the group again, so closing does not depend on OnCreate having set it.
    InitCompoent();
    group->alpha = 1;
    Play(Tweens::FadeGroup(group, 0, durationOut), std::move(callback));
}

void UIShowHideWithFly::OnShow() {
    // Normalizing makes only the direction count: (0, 5) with a distance of 10 starts at (0, 10).
    GetNode()->SetPosition(dirVecIn.Normalized() * distance);
    Play(Tweens::Move(GetNode(), {}, durationIn));
}

void UIShowHideWithFly::CloseWithEffect(Handler<> callback) {
    // No starting pose is set, so a panel closed halfway in flies out from where it is.
    Play(Tweens::Move(GetNode(), dirVecOut.Normalized() * distance, durationOut), std::move(callback));
}

void UIShowHideWithScale::OnShow() {
    GetNode()->SetScale(scale);
    Play(Tweens::Scale(GetNode(), 1.0f, durationIn));
}

void UIShowHideWithScale::CloseWithEffect(Handler<> callback) {
    GetNode()->SetScale(1);
    Play(Tweens::Scale(GetNode(), scale, durationOut), std::move(callback));
}

void UIShowHideWithScale1::OnShow() {
    GetNode()->SetScale(0);
    // OutBack carries the scale past 1 before it settles there.
    Play(Tweens::Scale(GetNode(), 1.0f, durationIn).SetEase(Ease::OutBack));
}

void UIShowHideWithScale1::CloseWithEffect(Handler<> callback) {
    GetNode()->SetScale(1);
    // InBack swells the panel slightly above 1 before it shrinks to 0.
    Play(Tweens::Scale(GetNode(), 0.0f, durationOut).SetEase(Ease::InBack), std::move(callback));
}
