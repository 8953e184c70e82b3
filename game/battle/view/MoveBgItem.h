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

    float GetTime() const { return moveTime; }
    float GetWidth() const { return width; }

private:
    void GoToSlot(int slot);

    float width = 0;
    // 0 at the view's origin, and -1 to the left of it.
    int index = 0;
    float moveTime = kStepSeconds;
    float baseH = 0;
    Tween moveTween;
};
