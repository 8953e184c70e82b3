/*
 * Holds the single fade tween of a mask and starts it in either direction.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// The veil behind a panel.
class UIMask : public Component {
public:
    // From invisible.
    void FadeIn(float seconds);
    void FadeOut(float seconds) { FadeTo(0, seconds); }
    void DestoryTweeners() { fade.Kill(); }

private:
    // Ends the fade with the component, so it does not run on for a destroyed mask.
    void OnDestroy() override { DestoryTweeners(); }
    void FadeTo(float alpha, float seconds);

    Tween fade;
};
