#pragma once

#include <string>

#include "game/battle/effects/FightSkillAnimationItem.h"

// The skills' effects come in a few shapes. Each skill has a class of its own, so that one can be given a behaviour
// without touching the others; all else about it is in Prefabs/Unit/SkillEffects.

// Plays a clip of the node's skeleton, fitted into `skeletonTime`.
class SkeletonClipEffect : public FightSkillAnimationItem {
public:
    void StartSkillTween() override;
    void ResetStatu() override { clipTimer.Kill(); }

    std::string animationName;

private:
    TimerHandle clipTimer;
};

// Plays the node's flip-book.
class FlipBookEffect : public FightSkillAnimationItem {
public:
    void StartSkillTween() override;
    void ResetStatu() override;
};

// Shows nothing, and ends within its own start.
class ImmediateEffect : public FightSkillAnimationItem {
public:
    void StartSkillTween() override { Kill(); }
};

// A flip-book on the hero who casts it.
class SkillTween22 final : public FlipBookEffect {
public:
    void StartSkillTween() override;
};

class SkillTween1 final : public SkeletonClipEffect {};
class SkillTween2 final : public SkeletonClipEffect {};
class SkillTween3 final : public SkeletonClipEffect {};
class SkillTween4 final : public SkeletonClipEffect {};
class SkillTween6 final : public SkeletonClipEffect {};
class SkillTween7 final : public SkeletonClipEffect {};
class SkillTween8 final : public SkeletonClipEffect {};
class SkillTween9 final : public SkeletonClipEffect {};
class SkillTween13 final : public SkeletonClipEffect {};
class SkillTween17 final : public SkeletonClipEffect {};
class SkillTween18 final : public SkeletonClipEffect {};
class SkillTween19 final : public SkeletonClipEffect {};
class SkillTween103 final : public SkeletonClipEffect {};
class SkillTween105 final : public SkeletonClipEffect {};
class SkillTween106 final : public SkeletonClipEffect {};
class SkillTween107 final : public SkeletonClipEffect {};
class SkillTween108 final : public SkeletonClipEffect {};
class SkillTween109 final : public SkeletonClipEffect {};
class SkillTween110 final : public SkeletonClipEffect {};
class SkillTween111 final : public SkeletonClipEffect {};
class SkillTween112 final : public SkeletonClipEffect {};
class SkillTween116 final : public SkeletonClipEffect {};
class SkillTween117 final : public SkeletonClipEffect {};
class SkillTween118 final : public SkeletonClipEffect {};
class SkillTween119 final : public SkeletonClipEffect {};
class SkillTween120 final : public SkeletonClipEffect {};
class SkillTween121 final : public SkeletonClipEffect {};

class SkillTween14 final : public FlipBookEffect {};
class SkillTween15 final : public FlipBookEffect {};
class SkillTween20 final : public FlipBookEffect {};
class SkillTween23 final : public FlipBookEffect {};
class SkillTween24 final : public FlipBookEffect {};
class SkillTween25 final : public FlipBookEffect {};
class SkillTween104 final : public FlipBookEffect {};
class SkillTween113 final : public FlipBookEffect {};
class SkillTween114 final : public FlipBookEffect {};
class SkillTween115 final : public FlipBookEffect {};
class SkillTween122 final : public FlipBookEffect {};

class SkillTween5 final : public ImmediateEffect {};
class SkillTween10 final : public ImmediateEffect {};
class SkillTween11 final : public ImmediateEffect {};
class SkillTween12 final : public ImmediateEffect {};
class SkillTween16 final : public ImmediateEffect {};
class SkillTween21 final : public ImmediateEffect {};
class SkillTween101 final : public ImmediateEffect {};
class SkillTween102 final : public ImmediateEffect {};
