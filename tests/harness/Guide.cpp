#include "tests/harness/Guide.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Node.h"
#include "tests/support/Frames.h"
#include "tests/support/Screen.h"

namespace test {

bool GuideIsShown() {
    return static_cast<bool>(FindVisible("NoviceGuide/lightImage"));
}

bool FollowGuideHand() {
    constexpr float kSettleSeconds = 0.5f;
    if (!GuideIsShown()) return false;
    RunSeconds(kSettleSeconds);
    const Ref<Node> hand = FindVisible("NoviceGuide/hand");
    if (!hand) return false;
    const Ref<Node> hit = Pointer::HitTest(hand->CanvasPosition());
    if (!hit || !hand->IsWithin(hit.Get()) || hit->name != "guideBtn") return false;
    TapAt(hand->CanvasPosition());
    return true;
}

int FollowGuide() {
    int taps = 0;
    while (FollowGuideHand()) ++taps;
    return taps;
}

}  // namespace test
