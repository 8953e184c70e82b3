#include "game/battle/view/MoveBgItem.h"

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
    moveTween = Tweens::LocalMoveX(GetNode(), GetNode()->LocalPosition().x - width, moveTime)
                    .SetEase(Ease::Linear)
                    .OnComplete(this, [this, arrived] {
                        if (index < kLeftmostSlot) GoToSlot(kLeftmostSlot + GetNode()->Parent()->ChildCount() - 1);
                        arrived();
                    });
}

void MoveBgItem::MoveToLeft_Loop() {
    MoveToLeft({this, &MoveBgItem::MoveToLeft_Loop});
}
