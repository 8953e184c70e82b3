#include "framework/ui/UIMask.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(UIMask, Component)

void UIMask::FadeIn(float seconds) {
    GetNode()->GetOrAdd<CanvasGroup>()->alpha = 0;
    FadeTo(1, seconds);
}

void UIMask::FadeTo(float alpha, float seconds) {
    DestoryTweeners();
    fade = Tweens::FadeGroup(GetNode()->GetOrAdd<CanvasGroup>(), alpha, seconds);
}
