#include "screens/hero/bag/BagItemScoreTween.h"

#include <cmath>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(BagItemScoreTween, Component, upH, tweenTime)

namespace {

// In canvas units: a pixel of a window as wide as the canvas, and less in a narrower one. The arrow rises so slowly
// that without the steps it would be redrawn every frame for a tenth of a pixel.
constexpr float kStep = 1;

}  // namespace

void BagItemScoreTween::OnCreate() {
    baseY = GetNode()->LocalPosition().y;
}

void BagItemScoreTween::OnShow() {
    const Ref<Node> node = GetNode();
    node->SetLocalPosition({node->LocalPosition().x, baseY});
    const auto rise = [node, baseY = baseY, upH = upH](float share) {
        node->SetLocalPosition({node->LocalPosition().x, baseY + std::round(upH * share / kStep) * kStep});
    };
    valueTween = Tweens::Progress(node, tweenTime, rise).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}
