#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// The glow around the day that can be signed. It fades out and in for as long as it is shown.
class SignGuang : public Component {
public:
    void StartTween();

    Ref<Image> iconImage;
    float image1Time = 0.5f;
    // A template may set it, but the glow only fades.
    Vec2 iconScale{1.1f, 1.1f};

private:
    void OnCreate() override;
    void OnShow() override { StartTween(); }
    void OnHide() override { scaleTween.Kill(); }

    Tween scaleTween;
    Color baseColor;
};
