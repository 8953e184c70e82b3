/*
 * Steps an image through its sprites with one-shot timers. ShowSprite puts up a frame and books
 * Advance, which moves the index on and calls ShowSprite again. The loop count in Advance, or a
 * second timer over the whole run, leads to Finish.
 */
#include "game/battle/effects/TheSequenceFrameTween.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(TheSequenceFrameTween, BaseComponent, sprites, isOnCreate, tweenCount, tweenTime, waitTime)

void TheSequenceFrameTween::OnCreate() {
    if (isActive || !isOnCreate) return;
    ShowFrame();
    isActive = true;
}

void TheSequenceFrameTween::ShowFrame(Handler<> frameOverCallBack) {
    if (isActive) Kill();
    animationOverCallBack = std::move(frameOverCallBack);
    ShowSprite();
    StartShowTweenTime();
}

void TheSequenceFrameTween::Kill() {
    isActive = false;
    showIndex = 0;
    showCount = 0;
    spriteTimer.Kill();
    waitTimer.Kill();
    animationOverCallBack = nullptr;
}

void TheSequenceFrameTween::ShowSprite() {
    const Ref<Image> image = GetNode()->Get<Image>();
    image->sprite = sprites.at(showIndex);
    image->SetNativeSize();
    spriteTimer.Kill();
    spriteTimer = StartOnceTimer([this] { Advance(); }, waitTime);
}

void TheSequenceFrameTween::StartShowTweenTime() {
    if (tweenTime > 0 && !waitTimer) waitTimer = StartOnceTimer([this] { Finish(); }, tweenTime);
}

void TheSequenceFrameTween::Advance() {
    // With 3 sprites, a waitTime of 0.2 and a tweenCount of 2, the sixth call finishes it, after
    // about 1.2 seconds.
    if (++showIndex >= sprites.size()) {
        showIndex = 0;
        ++showCount;
        if (tweenCount != kEndless && showCount >= tweenCount) return Finish();
    }
    ShowSprite();
}

void TheSequenceFrameTween::Finish() {
    // The callback goes before Kill, which clears it.
    animationOverCallBack();
    Kill();
}
