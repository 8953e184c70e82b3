#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "framework/core/BaseComponent.h"

// The base of the effects on a panel's root. One plays its open animation whenever its node becomes active, and its
// close animation when the panel closes. Each cuts the other off.
class UIShowHideBaseEffect : public BaseComponent {
public:
    float durationIn = 0.5f;
    float durationOut = 0.3f;

    // The base plays nothing and never calls back.
    virtual void CloseWithEffect(Handler<> /*callback*/) {}

protected:
    // Replaces the running animation.
    void Play(const Tween& tween, Handler<> onComplete = nullptr);

private:
    Tween twn;
};

// Fades in and out.
class UIShowHideWithFade : public UIShowHideBaseEffect {
public:
    void InitCompoent() { group = GetNode()->GetOrAdd<CanvasGroup>(); }
    void CloseWithEffect(Handler<> callback) override;

private:
    void OnCreate() override { InitCompoent(); }
    void OnShow() override;

    Ref<CanvasGroup> group;
};

// Flies in to the centre of the screen from one direction, and out in another.
class UIShowHideWithFly : public UIShowHideBaseEffect {
public:
    Vec2 dirVecIn{0, 1};
    Vec2 dirVecOut{0, 1};
    // In world units.
    float distance = 10;

    void CloseWithEffect(Handler<> callback) override;

private:
    void OnShow() override;
};

// Settles from an enlarged size, and swells to it again.
class UIShowHideWithScale : public UIShowHideBaseEffect {
public:
    float scale = 1.2f;

    void CloseWithEffect(Handler<> callback) override;

private:
    void OnShow() override;
};

// Pops up from nothing with an overshoot, and shrinks away.
class UIShowHideWithScale1 : public UIShowHideBaseEffect {
public:
    void CloseWithEffect(Handler<> callback) override;

private:
    void OnShow() override;
};
