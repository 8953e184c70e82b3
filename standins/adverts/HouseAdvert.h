#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

// The game's own advert: a card with a countdown, over a blocker that covers the screen. The blocker is there from the
// start and the card only once it is opened. `closeBtn` closes it at any time; `doneBtn` appears when the countdown is
// over.
class HouseAdvert : public Component {
public:
    // Real seconds of frame time, so that the game's speed does not shorten it.
    static constexpr float kSeconds = 5;

    Ref<Node> card;
    Ref<Node> countdown;
    Ref<Image> progress;
    Ref<Label> statusText;
    Ref<Button> closeBtn;
    Ref<Button> doneBtn;
    Ref<Label> doneText;
    Signal<> onClosed;

    void Open(bool forReward);
    bool WatchedToEnd() const { return secondsLeft <= 0; }

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    void ShowCountdown();
    void Close();

    bool rewarded = false;
    float secondsLeft = kSeconds;
};
