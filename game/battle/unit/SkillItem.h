#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/GameEvents.h"

class Image;
class Label;
struct BaseSkill;

// The cooldown of one skill of a unit, with its icon. A skill that is not learned is hidden and does not count.
class SkillItem : public BaseComponent {
public:
    // It starts not ready, whatever the level.
    void SetData(CharacterType ownerKind, RoleType ownerType, int skillId);
    // Takes up the skill's level. One that was learned just now is ready at once.
    const BaseSkill& UpdateData();
    void UpdateMoneyText(const SkillActiveEvent& event);
    // The seconds that the hero's suits take off the cooldown.
    float CheckSuitEffect() const;
    // Makes a hero's learned skill ready.
    void CheckRoleSkill();
    // A revival also needs somebody to revive.
    bool CheckIsReady();
    // Restarts the cooldown. Unless the skill was used, a hero has it ready at once.
    void ResetTime(bool isUse);
    void AddTime(float time);

    Ref<Image> skillIcon;
    // Its fill is the share of the cooldown that is left.
    Ref<Image> skillMask;
    Ref<Label> testSkillIndex;
    CharacterType characterType = CharacterType::none;
    RoleType roleType = RoleType::none;
    // The skill's id.
    int index = 0;
    int skillLevel = 0;
    bool isReady = false;
    float curTime = 0;
    float cd = 0;

protected:
    void OnCreate() override;

private:
    const BaseSkill& RefreshLevel();
    void UpdateCooldown(const BaseSkill& skill);
    void SetReady(bool ready);
};
