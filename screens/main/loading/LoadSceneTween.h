#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/BaseComponent.h"

// The loading screen's endless duel: the monster casts again and again, while the hero grows, strikes for a while and
// shrinks back.
class LoadSceneTween : public BaseComponent {
public:
    Ref<Skeleton> monsterSkeleton;
    Ref<Skeleton> monsterSkillFpx;
    Ref<Skeleton> roleSkeleton;
    Ref<Skeleton> roleSkillFpx;
    // How long the hero stays big.
    float buffTime = 5;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnHide() override { scaleTween.Kill(); }
    void ShowMonsterSkill();
    void ShowRoleSkill();
    void Grow();

    // The hero is shrinking back.
    bool isTween = false;
    bool isBig = false;
    float curBuffTime = 0;
    Tween scaleTween;
};
