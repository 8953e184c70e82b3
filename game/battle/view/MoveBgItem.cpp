/*
 * Steps a tile left by its own width and puts it back at the right end once it has left the
 * leftmost slot. SetImage or ResetPos must come before a move, because there the width is taken
 * from the node's size and the slot from its sibling order. MoveToLeft_Loop keeps going by passing
 * itself as the arrival handler.
 */
#include "game/battle/view/MoveBgItem.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(MoveBgItem, Component)

namespace {

constexpr int kLeftmostSlot = -1;

}  // namespace

void MoveBgItem::SetImage(const Sprite& sprite, float stepSeconds) {
    moveTime = stepSeconds;
    const Ref<Image> image = GetNode()->Get<Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    ResetPos();
}

void MoveBgItem::ResetPos() {
    moveTween.Kill();
    baseH = GetNode()->LocalPosition().y;
    width = GetNode()->Size().x;
    GoToSlot(kLeftmostSlot + GetNode()->SiblingIndex());
}

void MoveBgItem::GoToSlot(int slot) {
    index = slot;
    GetNode()->SetLocalPosition({width * static_cast<float>(index), baseH});
}

void MoveBgItem::MoveToLeft(Handler<> arrived) {
    --index;
    moveTween =
        (shownStep > 0 ? StepLeft() : Tweens::LocalMoveX(GetNode(), GetNode()->LocalPosition().x - width, moveTime))
            .SetEase(Ease::Linear)
            .OnComplete(this, [this, arrived] {
                // With four tiles the slots are -1 to 2, so a tile that ends at -2 jumps to -1 + 4
                // - 1 = 2.
                if (index < kLeftmostSlot) GoToSlot(kLeftmostSlot + GetNode()->Parent()->ChildCount() - 1);
                arrived();
            });
}

// Every tile of a layer goes the same way at the same time, so they stay side by side on the grid.
Tween MoveBgItem::StepLeft() const {
    const Ref<Node> node = GetNode();
    const Vec2 from = node->LocalPosition();
    const auto show = [node, from, width = width, step = shownStep](float share) {
        // The last frame uses the exact width, since rounding could miss it: 750 in steps of 4
        // would end at 752.
        const float way = share >= 1 ? width : std::round(width * share / step) * step;
        node->SetLocalPosition({from.x - way, from.y});
    };
    return Tweens::Progress(node, moveTime, show);
}

void MoveBgItem::MoveToLeft_Loop() {
    MoveToLeft({this, &MoveBgItem::MoveToLeft_Loop});
}
