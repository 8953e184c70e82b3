#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Button;

// One milestone chest of the sign-in week. It pulses while it can be opened.
class SignItem2 : public Component {
public:
    // Its milestone is reached, and it has not been taken this week.
    static bool CanOpen(int chestIndex);

    void SetData(int chestIndex, Handler<int> callBack);
    void ClickRewardBtn() { getRewardCallaBack(rewardIndex); }

    Ref<Button> rewardBtn;
    // The looks of a chest that is taken, and of one that is still ahead.
    Ref<Node> overImage;
    Ref<Node> maskImage;
    float bigScale = 1.1f;
    float scaleTime = 0.5f;

private:
    void OnCreate() override;
    void Pulse(bool on);

    int rewardIndex = 0;
    Handler<int> getRewardCallaBack;
    Tween scaleTween;
};
