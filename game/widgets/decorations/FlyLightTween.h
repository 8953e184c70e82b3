#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// Slides its node, a streak of light, across an element.
class FlyLightTween : public Component {
public:
    void StartTween();

    Vec2 baseLocalPos;
    Vec2 targetLocalPos;
    float moveTime = 0.5f;
    bool isLoop = false;

private:
    void OnHide() override { moveTween.Kill(); }

    Tween moveTween;
};
