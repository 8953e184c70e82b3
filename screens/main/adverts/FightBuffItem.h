#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/GameEnums.h"

class Button;
class Image;
class Label;
class ShowImageStatu;

// Shows on the fight page how long one bonus still runs, and opens the panel that adds to it.
class FightBuffItem : public BaseComponent {
public:
    GameTimeType type = GameTimeType::none;
    Ref<ShowImageStatu> iconImage;
    // The mark that more time may be added.
    Ref<Image> addTimeBtn1Image;
    Ref<Button> clickBtn;
    Ref<Node> hadTimeShow;
    Ref<Node> noTimeShow;
    Ref<Label> timeText;

private:
    void OnCreate() override;
    void Oninit();
    void GetTime(int seconds);
    void ClickAddBtn();

    bool canGetMore = false;
};
