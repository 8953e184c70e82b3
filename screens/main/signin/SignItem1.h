#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"

class Button;
class Label;

// One day of the sign-in week. The day that can be signed rises from the row and glows.
class SignItem1 : public BaseComponent {
public:
    // The children of ShowStatus.
    enum State { kSigned, kSignNow, kLater };

    void SetData(int dayIndex, Handler<> callBack);
    void StartTween(bool up);
    void UpdateStatus(int state);
    // Only the day that can be signed answers.
    void ClickSignBtn();

    std::vector<Ref<Label>> numTexts;
    Ref<Image> iconImage;
    // By ItemType.
    std::vector<Sprite> itemSprites;
    Ref<Node> guang;
    Ref<Node> ShowStatus;
    Ref<Button> clickBtn;
    // Where the button rests, and where it rises to.
    Vec2 basePos;
    Vec2 upPos;
    float moveTime = 0.5f;

private:
    void OnCreate() override;

    Tween signTween;
    Handler<> signCallBack;
};
