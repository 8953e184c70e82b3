#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/skills/BaseSkill.h"
#include "game/model/FightEnums.h"

class BaseRole;
class BaseRoleSkeleton;
class FightSkillAnimationItem;
class Skeleton;

// Plays a unit's attacks and skills. `onDamage` runs at the action's damage moment and `onEnd` when its clip completes.
// An action whose clip is replaced runs neither from then on, and takes its effect and its sound with it.
class RoleUseSkillCtrl : public BaseComponent {
public:
    void SetData(Ref<Skeleton> skeleton, Ref<BaseRoleSkeleton> names);

    void RoleAtk(const Ref<BaseRole>& baseRole, Action onDamage, Action onEnd);
    void RoleUseSkill(const Ref<BaseRole>& baseRole, int skillIndex, Action onDamage, Action onEnd);
    void MonsterUseSkill(const Ref<BaseRole>& baseRole, int skillIndex, SkillTargetType skillTargetType,
                         Action onDamage, Action onEnd);
    void ShowRoleSkeleton(const Ref<BaseRole>& baseRole, SkeletonStatu state, float damageTime, Action onDamage,
                          Action onEnd, const Ref<FightSkillAnimationItem>& item, std::string effectPath, int showIndex,
                          float volume);
    // No damage moment that is pending will come.
    void Kill();

    float GetSkillWaitTime(int skillId) const;
    static std::string GetAtkMusic(const RoleData& roleData);
    static std::string GetSkillMusic(int skillId);
    static bool CheckHadItem(int value, const std::vector<int>& values);

    // The seconds from a skill's start to its damage moment; the two lists run in parallel.
    std::vector<int> allSkillIds;
    std::vector<float> allSkillWaitTimes;
    // For a skill that is not listed.
    float normalWaitTime = 0;
    float normalAtkTime = 0.5f;
    // The heroes' skills that show an effect, and those that use the attack clip.
    std::vector<int> hadFpxItems{1, 2, 3, 7, 8, 9, 10, 13, 15, 17, 18};
    std::vector<int> skill_Atk{1, 2, 3, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 21};

private:
    struct Performance;

    // By value: it kills the timer whose callback holds the action.
    void Strike(std::shared_ptr<Performance> action);
    void Complete(Performance& action);
    void BreakOff(Performance& action);
    void Finish(Performance& action);
    void DropTimer(const Performance& action);

    Ref<Skeleton> roleSkeleton;
    Ref<BaseRoleSkeleton> baseRoleSkeleton;
    std::vector<TimerHandle> skillTimers;
};
