#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/data/GameEvents.h"

class SkillItem;

// The cooldowns of a unit's skills, and the choice of the one to cast.
class RoleSkillTime : public BaseComponent {
public:
    static constexpr int kNoSkill = -1;

    // Gives a hero's cast order, as positions in his skills. It is asked at every choice, because the saved list is
    // edited in place and may be replaced.
    using CastOrder = std::function<const std::vector<int>&()>;
    static CastOrder SavedCastOrder(RoleType hero);

    // A monster needs no `sequence`.
    void SetSkill(CharacterType ownerKind, RoleType ownerType, const std::vector<int>& skills, CastOrder sequence);
    void AddItemTime(float time);
    // The id of a hero's first ready skill in his cast order, or of a monster's last ready one.
    int GetReadySkill() const;
    void ResetTargetSkill(int skillId);
    // Acts only the first time, so cooldowns carry over from stage to stage.
    void ResetAllItem();
    void UpdateSkillPriority(const RoleSkillPriorityEvent& event);

    Template skillIconTemplate;
    Ref<Node> skillParent;
    std::vector<Ref<SkillItem>> skillItems;

protected:
    void OnCreate() override;

private:
    CharacterType characterType = CharacterType::none;
    RoleType roleType = RoleType::none;
    CastOrder skillSequence;
    bool isFirstOninit = true;
};
