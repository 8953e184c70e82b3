#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

// One tile of a landscape layer. The tiles lie side by side, and one that leaves on the left comes back on the right.
class MoveBgItem : public Component {
public:
    static constexpr float kStepSeconds = 0.8f;

    void SetImage(const Sprite& sprite, float stepSeconds);
    // Moves by its own width.
    void MoveToLeft(Handler<> arrived = {});
    void MoveToLeft_Loop();
    // Stops, and goes to the place that its order among the tiles gives it.
    void ResetPos();
    // A tile that drifts slowly is shown on a grid of this many canvas units, a step at a time, at the same speed on
    // average: a frame in which it has not come a whole step further changes nothing on the screen. 0 shows every
    // position on the way.
    void SetShownStep(float units) { shownStep = units; }

    float GetTime() const { return moveTime; }
    float GetWidth() const { return width; }

private:
    void GoToSlot(int slot);
    // From where the tile stands, by its own width to the left, in the tiles' steps.
    Tween StepLeft() const;

    float width = 0;
    // 0 at the view's origin, and -1 to the left of it.
    int index = 0;
    float moveTime = kStepSeconds;
    float baseH = 0;
    float shownStep = 0;
    Tween moveTween;
};
