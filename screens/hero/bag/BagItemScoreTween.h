#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// The rising arrow on a bag slot whose equipment beats the worn one. It rises by whole steps, at the same speed on the
// whole, so that a frame in which it has not come a step further changes nothing on the screen.
class BagItemScoreTween : public Component {
public:
    float upH = 15;
    float tweenTime = 1.5f;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { valueTween.Kill(); }

private:
    float baseY = 0;
    Tween valueTween;
};
