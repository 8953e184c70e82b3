#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/data/equipment/SuitData.h"
#include "game/data/skills/BaseSkill.h"

class BaseRole;

// One delayed blow of a skill. It waits on its target, and strikes only if both caster and target are still alive.
class DamageIntervalItem {
public:
    using CallBack = std::function<void(DamageIntervalItem&)>;

    void SetData(Ref<BaseRole> caster, Ref<BaseRole> target, const ImmediatelySkillDamage& entry, int level,
                 const std::vector<Suit_Skill>& suitSkills);
    void AddTime(float seconds);
    // It is called when the blow has struck or been given up.
    void SetEnqueueCallBack(CallBack value) { callBack = std::move(value); }
    const Ref<BaseRole>& GetBeSkillRole() const { return beSkillRole; }
    // SetData replaces everything, so there is nothing to undo between uses.
    void ResetData() {}

private:
    bool isOver = false;
    int skillLevel = 0;
    Ref<BaseRole> useRole;
    Ref<BaseRole> beSkillRole;
    ImmediatelySkillDamage damage;
    float curTime = 0;
    CallBack callBack;
    std::vector<Suit_Skill> suit_Skills;
};
