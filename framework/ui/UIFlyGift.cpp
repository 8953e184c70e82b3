/*
 * Sends a gift button round six marker nodes from the moment the panel is initialised.
 */
#include "framework/ui/UIFlyGift.h"

#include "engine/motion/Tween.h"
#include "framework/core/TextFormat.h"

void UIFlyGift::Init(const std::any& param) {
    UIObject::Init(param);
    btnGift = Get<UIButton>("btnGift");
    btnGift->AddListener({this, &UIFlyGift::OnBtn_Gift});

    // In the panel's own space, which an open effect may be scaling or moving right now.
    constexpr int kPointCount = 6;
    std::vector<Vec2> points;
    for (int i = 1; i <= kPointCount; ++i) {
        const Ref<Node> point = transform->FindChild(Format("points/point{0}", i));
        // The marker's position is relative to its own parent, so that parent's transform has to
        // be applied to bring it into the space LocalLoopPath works in.
        points.push_back(point->Parent()->ToParent()(point->LocalPosition()));
    }
    btnGift->transform->SetLocalPosition(points.front());
    // Duration is read once here, so a later change of its value does not alter the running loop.
    SetTweenAutoDestory(Tweens::LocalLoopPath(btnGift->transform, std::move(points), Duration())
                            .SetEase(Ease::Linear)
                            .SetLoops(Tween::kForever));
}
