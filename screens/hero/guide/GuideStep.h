#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "framework/core/BaseComponent.h"

class Button;

// A step of the novice guide. It blocks the screen and lays a button of its own over one control, so the player learns
// the gesture while the step decides what happens. The button, the light and the tip follow that control as it moves.
// When the control is gone or has left the screen, the step hides and stays pending.
class GuideStep : public BaseComponent {
public:
    virtual void ClickGuideBtn() = 0;

    // It holds the hand, and is hidden while the step has nothing to point at.
    Ref<Button> guideBtn;
    // The clear window in the dimming.
    Ref<Node> lightImage;
    // Stands above the window. Its children are Bubbles.
    Ref<Node> tipParent;

protected:
    static constexpr int kNoTip = -1;

    void OnCreate() override;
    void OnHide() override;

    // Runs the action next frame, when the control has been laid out.
    static Routine WaitNull(Handler<> action);
    // Lays the button over `target` and the light over `lit`. Without `lit` the light stays where it is.
    void PointAt(const Ref<Node>& target, const Ref<Node>& lit = nullptr);
    void ShowTipParent(int showIndex);
    // Lifts the whole guide over a panel that the step has opened.
    void RiseAbovePanels();
    void Hide();

private:
    void OnFrame() override;
    void Follow();
    void TurnHand();
    void PlaceTips();

    Ref<Node> pointedAt;
    Ref<Node> litUp;
    bool pointing = false;
};
