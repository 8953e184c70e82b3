/*
 * Moves the node from base to target and, when looping, restarts from the completion callback
 * until hiding kills the tween.
 */
#include "game/widgets/decorations/FlyLightTween.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(FlyLightTween, Component, baseLocalPos, targetLocalPos, moveTime, isLoop)

void FlyLightTween::StartTween() {
    // Otherwise an earlier move would compete with the new one for the position.
    moveTween.Kill();
    GetNode()->SetLocalPosition(baseLocalPos);
    moveTween = Tweens::LocalMove(GetNode(), targetLocalPos, moveTime).OnComplete(this, [this] {
        if (isLoop) StartTween();
    });
}
