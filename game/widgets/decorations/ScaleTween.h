#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// Pulses its node for as long as it is shown.
class ScaleTween : public Component {
public:
    float bigMul = 1.5f;
    float bigTime = 0.5f;
    Ease scaleEase = Ease::Linear;

private:
    void OnShow() override;
    void OnHide() override { scaleTween.Kill(); }

    Tween scaleTween;
};
