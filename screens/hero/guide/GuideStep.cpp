#include "screens/hero/guide/GuideStep.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(GuideStep, BaseComponent, guideBtn, lightImage, tipParent)

namespace {

constexpr float kLeastTapSize = 96;
// The room that the hand needs below and to the right of its fingertip.
constexpr float kHandReach = 220;
constexpr float kHandSidewaysDegrees = 70;
// How near the screen's edge a bubble may come, and how near its own end its tail.
constexpr float kBubbleMargin = 24;
constexpr float kTailMargin = 90;

void Cover(Node& cover, const Node& covered) {
    const Rect bounds = covered.CanvasBounds();
    cover.SetSize({std::max(bounds.Size().x, kLeastTapSize), std::max(bounds.Size().y, kLeastTapSize)});
    cover.SetCanvasPosition(bounds.Center());
}

// The node itself may be hidden, as a row's tick is until the row is chosen.
bool PlaceIsOnScreen(const Ref<Node>& node) {
    return node && node->Parent()->ActiveInTree() && kCanvasRect.Contains(node->CanvasBounds().Center());
}

}  // namespace

void GuideStep::OnCreate() {
    guideBtn->onClick.Add(this, &GuideStep::ClickGuideBtn);
}

void GuideStep::OnHide() {
    if (pointing) guideBtn->GetNode()->SetActive(false);
    pointing = false;
}

void GuideStep::OnFrame() {
    if (!pointing) return;
    if (PlaceIsOnScreen(pointedAt)) {
        Follow();
    } else {
        Hide();
    }
}

Routine GuideStep::WaitNull(Handler<> action) {
    co_await NextFrame{};
    action();
}

void GuideStep::PointAt(const Ref<Node>& target, const Ref<Node>& lit) {
    pointedAt = target;
    litUp = lit;
    pointing = true;
    guideBtn->GetNode()->SetActive(true);
    tipParent->SetActive(true);
    Follow();
}

void GuideStep::Follow() {
    Cover(*guideBtn->GetNode(), *pointedAt);
    if (litUp) Cover(*lightImage, *litUp);
    TurnHand();
    PlaceTips();
}

// The hand hangs to the lower right, unless that is off the screen.
void GuideStep::TurnHand() {
    const Ref<Node> fingertip = guideBtn->GetNode()->FindChild("fingertip");
    const Vec2 at = fingertip->CanvasPosition();
    fingertip->scale.x = at.x + kHandReach > kCanvasRect.max.x ? -1 : 1;
    fingertip->rotation = at.y - kHandReach < kCanvasRect.min.y ? kHandSidewaysDegrees * fingertip->scale.x : 0;
}

void GuideStep::PlaceTips() {
    const float x = guideBtn->GetNode()->CanvasPosition().x;
    tipParent->SetCanvasPosition({0, lightImage->CanvasBounds().max.y});
    for (const auto& bubble : tipParent->OwnedChildren()) {
        const float halfWidth = bubble->Size().x / 2;
        const float play = kCanvasRect.max.x - kBubbleMargin - halfWidth;
        bubble->anchoredPosition.x = std::clamp(x, -play, play);
        bubble->FindChild("tail")->anchoredPosition.x =
            std::clamp(x - bubble->anchoredPosition.x, kTailMargin - halfWidth, halfWidth - kTailMargin);
    }
}

void GuideStep::ShowTipParent(int showIndex) {
    for (int i = 0; i < tipParent->ChildCount(); ++i) tipParent->Child(i)->SetActive(i == showIndex);
}

void GuideStep::RiseAbovePanels() {
    GetNode()->Parent()->SetAsLastSibling();
}

void GuideStep::Hide() {
    GetNode()->SetActive(false);
}
