#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "framework/core/BaseComponent.h"

// A flip-book on its node's image. It ends after a number of loops or a total time, whichever comes first; with neither
// it runs until it is killed.
class TheSequenceFrameTween : public BaseComponent {
public:
    static constexpr int kEndless = -1;

    // Starts it. Kill one that was started this way before starting it again.
    void ShowFrame(Handler<> frameOverCallBack = nullptr);
    // Stops and rewinds it without calling back. The image keeps its last frame.
    void Kill();
    // Shows the current frame and starts its time.
    void ShowSprite();
    void StartShowTweenTime();

    std::vector<Sprite> sprites;
    // Starts by itself.
    bool isOnCreate = false;
    int tweenCount = kEndless;
    // The total time in seconds, or 0 for none.
    float tweenTime = 0;
    // Seconds a frame.
    float waitTime = 0.2f;

protected:
    void OnCreate() override;

private:
    void Advance();
    void Finish();

    std::size_t showIndex = 0;
    int showCount = 0;
    bool isActive = false;
    Handler<> animationOverCallBack;
    TimerHandle spriteTimer;
    TimerHandle waitTimer;
};
