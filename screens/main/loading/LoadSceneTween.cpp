/*
 * Runs two animation loops that do not wait for each other. The monster's loop is closed by its
 * effect: when that completes, ShowMonsterSkill casts again. The hero's loop turns on isBig:
 * ShowRoleSkill plays the skill while he is small, Grow scales him up, and he then strikes again
 * each time the strike's effect completes. OnFrame counts buffTime and starts the shrinking, and
 * the next completed strike finds isBig false and goes back to the skill.
 */
#include "screens/main/loading/LoadSceneTween.h"

#include "engine/core/Clock.h"
#include "engine/scene/Registration.h"
#include "game/battle/unit/BaseRoleSkeleton.h"

REGISTER_COMPONENT(LoadSceneTween, BaseComponent, monsterSkeleton, monsterSkillFpx, roleSkeleton, roleSkillFpx,
                   buffTime)

namespace {

constexpr float kBigScale = 4;
constexpr float kNormalScale = 2;
constexpr float kScaleSeconds = 0.5f;

std::shared_ptr<TrackEntry> Play(Skeleton& unit, SkeletonStatu statu) {
    const std::string clip = unit.GetNode()->Get<BaseRoleSkeleton>()->GetStatuSkeletonName(statu);
    return unit.SetAnimation(clip, statu == SkeletonStatu::idle);
}

std::shared_ptr<TrackEntry> PlayEffect(Skeleton& effect, std::string_view clip) {
    effect.GetNode()->SetActive(true);
    return effect.SetAnimation(clip, false);
}

}  // namespace

void LoadSceneTween::OnStart() {
    ShowMonsterSkill();
    ShowRoleSkill();
}

void LoadSceneTween::ShowMonsterSkill() {
    const float castSeconds = Play(*monsterSkeleton, SkeletonStatu::skill)->duration;
    PlayEffect(*monsterSkillFpx, "2")->onComplete.Add(this, &LoadSceneTween::ShowMonsterSkill);
    StartOnceTimer([this] { Play(*monsterSkeleton, SkeletonStatu::idle); }, castSeconds);
}

void LoadSceneTween::ShowRoleSkill() {
    if (isBig) {
        Play(*roleSkeleton, SkeletonStatu::attack);
        PlayEffect(*roleSkillFpx, "3")->onComplete.Add(this, &LoadSceneTween::ShowRoleSkill);
    } else {
        Play(*roleSkeleton, SkeletonStatu::skill)->onComplete.Add(this, &LoadSceneTween::Grow);
    }
}

void LoadSceneTween::Grow() {
    Play(*roleSkeleton, SkeletonStatu::idle);
    scaleTween = Tweens::Scale(roleSkeleton->GetNode(), kBigScale, kScaleSeconds).OnComplete(this, [this] {
        isBig = true;
        curBuffTime = 0;
        ShowRoleSkill();
    });
}

void LoadSceneTween::OnFrame() {
    // The count rests while he shrinks, so each big phase starts one shrinking tween.
    if (!isBig || isTween) return;
    curBuffTime += Clock::Delta();
    if (curBuffTime < buffTime) return;
    isTween = true;
    scaleTween = Tweens::Scale(roleSkeleton->GetNode(), kNormalScale, kScaleSeconds).OnComplete(this, [this] {
        isTween = false;
        // Nothing is played here. The effect of the last strike is still bound to ShowRoleSkill,
        // which picks the skill from now on.
        isBig = false;
        curBuffTime = 0;
    });
}
