/*
 * Plays the flip-books through one shared routine, which stops a running one before it starts it
 * again. The shield is merely switched on and off, and Kill leaves it as it is.
 */
#include "game/battle/unit/RoleEffect.h"

#include "engine/scene/Registration.h"
#include "game/battle/effects/TheSequenceFrameTween.h"

REGISTER_COMPONENT(RoleEffect, Component, treatEffect, resurgenceEffect, levelUpEffect, shieldEffect)

namespace {

void Stop(const Node& effect) {
    if (effect.ActiveSelf()) effect.Get<TheSequenceFrameTween>()->Kill();
}

}  // namespace

void RoleEffect::ShowTreat() {
    Play(treatEffect);
}

void RoleEffect::ShowLevelUp() {
    Play(levelUpEffect);
}

void RoleEffect::ShowResurgenceSkeleton(Handler<> overCallBack) {
    if (!resurgenceEffect->ActiveSelf()) Play(resurgenceEffect, std::move(overCallBack));
}

void RoleEffect::ShowShield(bool isActive) {
    shieldEffect->SetActive(isActive);
}

void RoleEffect::Kill() {
    for (const Ref<Node>& effect : {treatEffect, resurgenceEffect, levelUpEffect}) Stop(*effect);
}

void RoleEffect::Play(const Ref<Node>& effect, Handler<> overCallBack) {
    Stop(*effect);
    effect->SetActive(true);
    const auto end = [effect, overCallBack] {
        // The callback runs while the node is still active, so a revival that is requested from
        // inside it would be ignored.
        overCallBack();
        effect->SetActive(false);
    };
    effect->Get<TheSequenceFrameTween>()->ShowFrame({this, end});
}
