#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/data/GameEvents.h"

class SkillItem;

// The cooldowns of a unit's skills, and the choice of the one to cast.
class RoleSkillTime : public BaseComponent {
public:
    static constexpr int kNoSkill = -1;

    // A hero's `sequence` is his cast order, as positions in `skills`. The list is followed, not copied.
    void SetSkill(CharacterType ownerKind, RoleType ownerType, const std::vector<int>& skills,
                  const std::vector<int>* sequence);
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
    // The list in the save; null for a monster.
    const std::vector<int>* skillSequence = nullptr;
    bool isFirstOninit = true;
};
