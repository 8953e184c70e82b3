/*
 * Defines how skill effects play and end: a skeleton clip fitted to a set time, a run of frames,
 * and a run of frames that starts at its caster. StartSkillTween is called from SetData and
 * arranges for Kill, which sends the effect back to its pool. The registrations below tie the
 * numbered effects to their bases.
 */
#include "game/battle/effects/SkillTweens.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Skeleton.h"
#include "game/battle/effects/TheSequenceFrameTween.h"
#include "game/battle/unit/BaseRole.h"
#include "game/model/GameModel.h"

void SkeletonClipEffect::StartSkillTween() {
    const Ref<Skeleton> skeleton = GetNode()->Get<Skeleton>();
    skeleton->SetAnimation(animationName, false);
    // A larger scale plays faster: a clip of 2 seconds with a skeletonTime of 0.5 gets 4 and lasts
    // 0.5 seconds. skeletonTime is a divisor, so it must not be 0.
    skeleton->timeScale = skeleton->ClipDuration(animationName) / skeletonTime;
    // This timer ends the effect, not the clip itself; the scale above makes the two finish
    // together.
    clipTimer = StartOnceTimer([this] { Kill(); }, skeletonTime);
}

void FlipBookEffect::StartSkillTween() {
    GetNode()->Get<TheSequenceFrameTween>()->ShowFrame({this, &FlipBookEffect::Kill});
}

void FlipBookEffect::ResetStatu() {
    // Stops the frames of an effect that is ended early, so that they cannot kill its next use.
    GetNode()->Get<TheSequenceFrameTween>()->Kill();
}

void SkillTween22::StartSkillTween() {
    // A monster's effect has no hero to start from and keeps its place.
    if (roleType != RoleType::none) {
        // `at` throws for a caster who is not in roleItemDic. RoleUseSkill places the effect again
        // afterwards unless the target is `none`, so this position lasts only in that case.
        GetNode()->SetPosition(GameModel::Instance().roleItemDic.at(roleType)->GetNode()->Position());
    }
    FlipBookEffect::StartSkillTween();
}

// The shared bases come first. animationName is listed once, for SkeletonClipEffect, whose code
// reads it. A new numbered effect needs a line of its own, with the base that its class derives
// from.
REGISTER_COMPONENT(SkeletonClipEffect, FightSkillAnimationItem, animationName)
REGISTER_COMPONENT(FlipBookEffect, FightSkillAnimationItem)
REGISTER_COMPONENT(ImmediateEffect, FightSkillAnimationItem)
REGISTER_COMPONENT(SkillTween22, FlipBookEffect)

REGISTER_COMPONENT(SkillTween1, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween2, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween3, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween4, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween6, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween7, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween8, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween9, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween13, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween17, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween18, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween19, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween103, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween105, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween106, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween107, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween108, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween109, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween110, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween111, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween112, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween116, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween117, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween118, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween119, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween120, SkeletonClipEffect)
REGISTER_COMPONENT(SkillTween121, SkeletonClipEffect)

REGISTER_COMPONENT(SkillTween14, FlipBookEffect)
REGISTER_COMPONENT(SkillTween15, FlipBookEffect)
REGISTER_COMPONENT(SkillTween20, FlipBookEffect)
REGISTER_COMPONENT(SkillTween23, FlipBookEffect)
REGISTER_COMPONENT(SkillTween24, FlipBookEffect)
REGISTER_COMPONENT(SkillTween25, FlipBookEffect)
REGISTER_COMPONENT(SkillTween104, FlipBookEffect)
REGISTER_COMPONENT(SkillTween113, FlipBookEffect)
REGISTER_COMPONENT(SkillTween114, FlipBookEffect)
REGISTER_COMPONENT(SkillTween115, FlipBookEffect)
REGISTER_COMPONENT(SkillTween122, FlipBookEffect)

REGISTER_COMPONENT(SkillTween5, ImmediateEffect)
REGISTER_COMPONENT(SkillTween10, ImmediateEffect)
REGISTER_COMPONENT(SkillTween11, ImmediateEffect)
REGISTER_COMPONENT(SkillTween12, ImmediateEffect)
REGISTER_COMPONENT(SkillTween16, ImmediateEffect)
REGISTER_COMPONENT(SkillTween21, ImmediateEffect)
REGISTER_COMPONENT(SkillTween101, ImmediateEffect)
REGISTER_COMPONENT(SkillTween102, ImmediateEffect)
