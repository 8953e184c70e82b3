/*
 * Fades a node through its CanvasGroup. Both directions use FadeTo, which kills the running fade
 * first so that two tweens never compete for the alpha.
 */
#include "framework/ui/UIMask.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "framework/services/utility/UiLayout.h"

REGISTER_COMPONENT(UIMask, Component)

void UIMask::FadeIn(float seconds) {
    Corvane::Utility::UiLayout::SetAlpha(GetNode(), 0);
    FadeTo(1, seconds);
}

void UIMask::FadeTo(float alpha, float seconds) {
    DestoryTweeners();
    fade = Tweens::FadeGroup(GetNode()->GetOrAdd<CanvasGroup>(), alpha, seconds);
}
