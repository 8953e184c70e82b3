#pragma once

#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// Makes the boss button throb, with two glows rippling out of it.
class BossBtnTween : public Component {
public:
    void StartTween();

    Ref<Node> iconImage;
    Ref<Node> guangImage1;
    Ref<Node> guangImage2;
    Vec2 iconScale{1.1f, 1.1f};
    Vec2 imageScale{1.1f, 1.1f};
    float iconScaleTime = 0.5f;
    // When each glow starts, and how long it grows.
    float image1Time = 0.1f;
    float image2Time = 0.2f;
    float imageScaleTime = 0.3f;

protected:
    void OnCreate() override { StartTween(); }
    void OnShow() override;
    void OnHide() override { sequence.Kill(); }

private:
    void AddRipple(const Ref<Node>& glow, float at);

    Sequence sequence;
};
