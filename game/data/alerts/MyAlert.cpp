/*
 * Shows a pooled line of text: SetText places it and starts the wait, then FlyAway moves and fades
 * it and hands the node back.
 */
#include "game/data/alerts/MyAlert.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(MyAlert, UIPanelComponent, waitTime, basePos, dis, flyUp, flyTime)

void MyAlert::SetText(const std::string& text, int index, Handler<const Ref<Node>&> recycle) {
    curShowIndex = index;
    recyCallBack = std::move(recycle);
    GetNode()->Child(0)->Get<Label>()->text = text;
    // With basePos.y at 200 and dis at 70, index 2 stands at 60.
    GetNode()->SetLocalPosition({basePos.x, basePos.y - dis * static_cast<float>(index)});
    // A reused node was faded to 0 by its last flight.
    GetNode()->Get<CanvasGroup>()->alpha = 1;
    NewWaitClose();
}

void MyAlert::NewWaitClose() {
    StartOnceTimer([this] { FlyAway(); }, waitTime);
}

void MyAlert::FlyAway() {
    Tweens::LocalMoveY(GetNode(), GetNode()->LocalPosition().y + flyUp, flyTime);
    Tweens::FadeGroup(GetNode()->Get<CanvasGroup>(), 0, flyTime).OnComplete(this, [this] { recyCallBack(GetNode()); });
}
