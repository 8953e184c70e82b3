/*
 * Finds the guide's hand on the screen, checks what a tap at its fingertip would hit, and taps
 * there only when that is the hand's own button. FollowGuide repeats this until a try fails, and
 * HowTheGuideStrands uses the same hit test to explain why there is no way on.
 */
#include "tests/harness/Guide.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Node.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace test {

bool GuideIsShown() {
    return StepsShown() > 0;
}

// Each step covers the whole screen, though its light may have followed a page off it.
int StepsShown() {
    const Ref<Node> guide = FindVisible("NoviceGuide");
    int shown = 0;
    // Without a guide the loop does not run and the count is 0.
    for (int i = 0; guide && i < guide->ChildCount(); ++i) shown += guide->Child(i)->ActiveInTree();
    return shown;
}

bool FollowGuideHand() {
    constexpr float kSettleSeconds = 0.5f;
    if (!GuideIsShown()) return false;
    RunSeconds(kSettleSeconds);
    const Ref<Node> hand = FindVisible("NoviceGuide/hand");
    if (!hand) return false;
    const Ref<Node> hit = Pointer::HitTest(hand->CanvasPosition());
    // The hand must sit inside the button that was hit, so a guideBtn of another step does not
    // count.
    if (!hit || !hand->IsWithin(hit.Get()) || hit->name != "guideBtn") return false;
    TapAt(hand->CanvasPosition());
    return true;
}

int FollowGuide() {
    int taps = 0;
    while (FollowGuideHand()) ++taps;
    return taps;
}

std::string HowTheGuideStrands() {
    const int shown = StepsShown();
    if (shown == 0) return {};
    if (shown > 1) return std::to_string(shown) + " steps are shown at once";
    const Ref<Node> hand = FindVisible("NoviceGuide/hand");
    if (!hand) return "a step is shown, but not its hand";
    const Vec2 fingertip = hand->CanvasPosition();
    if (!kCanvasRect.Contains(fingertip)) return "the hand points off the screen";
    const Ref<Node> hit = Pointer::HitTest(fingertip);
    if (hit && hit->name == "guideBtn" && hand->IsWithin(hit.Get())) return {};
    // A hit outside the guide is a pop-up on top, which the player can deal with.
    if (hit && !hit->IsWithin(Visible("NoviceGuide").Get())) return {};
    return "the hand's button is covered by " + (hit ? hit->Path() : std::string("nothing"));
}

}  // namespace test
