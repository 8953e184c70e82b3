/*
 * Restarts the fade from the colour recorded at creation each time the glow is shown.
 */
#include "screens/main/signin/SignGuang.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(SignGuang, Component, iconImage, image1Time, iconScale)

void SignGuang::OnCreate() {
    baseColor = iconImage->color;
}

void SignGuang::StartTween() {
    scaleTween.Kill();
    // A stopped fade may leave the image partly transparent.
    iconImage->color = baseColor;
    scaleTween = Tweens::Fade(iconImage, 0, image1Time).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}
