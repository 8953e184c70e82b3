/*
 * Keeps the running and the free effects of a fight view. RoleUseSkill takes a free effect or
 * makes one, lists it in showItems and starts it. The effect's Kill leads back to RecyleItem,
 * which files it under its skill for the next use.
 */
#include "game/battle/effects/FightSkillTween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Registration.h"
#include "game/battle/effects/FightSkillAnimationItem.h"

REGISTER_COMPONENT(FightSkillTween, Component, animationTemplates, hidePool, showPool)

void FightSkillTween::Oninit() {
    skillAnimationDic.clear();
    showItems.clear();
}

Ref<FightSkillAnimationItem> FightSkillTween::RoleUseSkill(RoleType roleType, int skillId, SkillTargetType targetType) {
    const Ref<Node> effect = GetAnimationTemplate(skillId);
    const auto item = effect->Get<FightSkillAnimationItem>();
    // Listed and shown before SetData, because an effect may end inside that call. RecyleItem must
    // find it here then, or it would stay listed after its end.
    showItems.push_back(item);
    effect->SetParent(showPool);
    item->SetData(roleType, {this, &FightSkillTween::RecyleItem});
    if (targetType != SkillTargetType::none) {
        effect->SetLocalPosition(targetType == SkillTargetType::enemy_FrontRow ? item->frontRowPos : item->backRowPos);
    }
    return item;
}

Ref<Node> FightSkillTween::GetAnimationTemplate(int skillId) {
    std::deque<Ref<Node>>& free = skillAnimationDic[skillId];
    if (free.empty()) {
        const Template effect = FindSkeletonTemplate(skillId, animationTemplates);
        if (!effect) throw std::out_of_range("skill " + std::to_string(skillId) + " has no effect template");
        return effect.Instantiate(GetNode());
    }
    const Ref<Node> effect = free.front();
    free.pop_front();
    return effect;
}

Template FightSkillTween::FindSkeletonTemplate(int index, const std::vector<Template>& templates) {
    const auto found = std::ranges::find(templates, std::to_string(index), &Template::Name);
    return found != templates.end() ? *found : Template();
}

void FightSkillTween::RecyleItem(const Ref<Node>& effect) {
    const auto item = effect->Get<FightSkillAnimationItem>();
    std::erase(showItems, item);
    // An effect killed early may still have its own end pending, which would cut short its next
    // use.
    item->ResetStatu();
    effect->SetParent(hidePool);
    // skillIndex has to match the number in the template's name, or the effect is pooled under
    // another skill.
    skillAnimationDic[item->skillIndex].push_back(effect);
}

void FightSkillTween::KillTween(int skillId) {
    const auto found = std::ranges::find(showItems, skillId, [](const auto& item) { return item->skillIndex; });
    if (found != showItems.end()) (*found)->Kill();
}

void FightSkillTween::KillAll() {
    // Each Kill erases from showItems, so the loop runs over a list taken out of it.
    for (const Ref<FightSkillAnimationItem>& item : std::exchange(showItems, {})) item->Kill();
}
