#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/Template.h"
#include "game/data/skills/BaseSkill.h"

class FightSkillAnimationItem;

// Shows the skills' effects of one fight view, which includes Prefabs/Unit/SkillEffects. Effects are pooled by skill.
class FightSkillTween : public Component {
public:
    // The effect may have ended already. With the target `none` it stays where its template puts it.
    Ref<FightSkillAnimationItem> RoleUseSkill(RoleType roleType, int skillId, SkillTargetType targetType);
    // A free or a new effect. Throws for a skill without a template.
    Ref<Node> GetAnimationTemplate(int skillId);
    // Empty when none is named after that number.
    static Template FindSkeletonTemplate(int index, const std::vector<Template>& templates);
    void RecyleItem(const Ref<Node>& effect);
    // Ends the oldest effect of that skill.
    void KillTween(int skillId);
    void KillAll();

    // Each is named after its skill's id.
    std::vector<Template> animationTemplates;
    Ref<Node> hidePool;
    Ref<Node> showPool;
    // The free effects by skill, and those in use in the order of their start.
    std::map<int, std::deque<Ref<Node>>> skillAnimationDic;
    std::vector<Ref<FightSkillAnimationItem>> showItems;

protected:
    void OnCreate() override { Oninit(); }

private:
    void Oninit();
};
