/*
 * SetTarget moves the button, and the highlight if there is one, onto a node, either at once or
 * after 0.2 seconds. Hiding the component hides the button too, until the next move.
 */
#include "screens/hero/guide/HelpCtrl.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(HelpCtrl, BaseComponent, clickMaskBtn, maskImage)

void HelpCtrl::OnCreate() {
    // The callback is read at the tap, so SetClickBtn may replace it at any time before.
    clickMaskBtn->onClick.Add(this, [this] { callBack(); });
}

void HelpCtrl::OnHide() {
    if (clickMaskBtn) clickMaskBtn->GetNode()->SetActive(false);
}

void HelpCtrl::SetTarget(const Ref<Node>& target, bool needWait) {
    constexpr float kWaitSeconds = 0.2f;
    if (needWait) {
        StartOnceTimer([this, target] { MoveOnto(target); }, kWaitSeconds);
    } else {
        MoveOnto(target);
    }
}

void HelpCtrl::MoveOnto(const Ref<Node>& target) {
    // A null target leaves the button as it was.
    if (!target) return;
    const Vec2 position = CalPositionAt(*target, *GetNode()->FindInParents<Canvas>()->GetNode());
    clickMaskBtn->GetNode()->SetActive(true);
    clickMaskBtn->GetNode()->SetLocalPosition(position);
    if (maskImage) maskImage->SetLocalPosition(position);
}

Vec2 HelpCtrl::CalPositionAt(const Node& from, const Node& at) {
    return at.CanvasToLocal(from.CanvasPosition());
}
