/*
 * Keeps one icon item for each skill of a unit, and each item counts its own cooldown. SetSkill
 * builds the items, AddItemTime passes time to them and GetReadySkill picks one by its owner's
 * kind. Picking resets nothing: that is the separate job of ResetTargetSkill.
 */
#include "game/battle/unit/RoleSkillTime.h"

#include <utility>

#include "engine/scene/Registration.h"
#include "game/battle/unit/SkillItem.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(RoleSkillTime, BaseComponent, skillIconTemplate, skillParent)

void RoleSkillTime::OnCreate() {
    AddEvent<RoleSkillPriorityEvent>(this, &RoleSkillTime::UpdateSkillPriority);
}

RoleSkillTime::CastOrder RoleSkillTime::SavedCastOrder(RoleType hero) {
    // Looks the hero up at each call. The return type is spelled out because the lambda would
    // otherwise return a copy, and the reference handed on would dangle.
    return [hero]() -> const std::vector<int>& { return GameModel::Instance().GetRoleData(hero)->skillSequence(); };
}

void RoleSkillTime::SetSkill(CharacterType ownerKind, RoleType ownerType, const std::vector<int>& skills,
                             CastOrder sequence) {
    characterType = ownerKind;
    roleType = ownerType;
    skillSequence = std::move(sequence);
    skillItems.clear();
    for (const int skillId : skills) {
        skillItems.push_back(skillIconTemplate.Instantiate<SkillItem>(skillParent));
        skillItems.back()->SetData(characterType, roleType, skillId);
    }
}

void RoleSkillTime::AddItemTime(float time) {
    for (const Ref<SkillItem>& item : skillItems) item->AddTime(time);
}

int RoleSkillTime::GetReadySkill() const {
    if (characterType != CharacterType::role) {
        // Goes from the back, so with the skills 101 and 105 both ready, 105 is chosen.
        for (auto item = skillItems.rbegin(); item != skillItems.rend(); ++item) {
            if ((*item)->CheckIsReady()) return (*item)->index;
        }
    } else {
        for (const int position : skillSequence()) {
            // A saved position may not fit the skills at hand. With three items and the order 5,
            // 2, 0, the 5 is passed over and position 2 is asked first.
            if (position < 0 || position >= std::ssize(skillItems)) continue;
            SkillItem& item = *skillItems[static_cast<std::size_t>(position)];
            if (item.CheckIsReady()) return item.index;
        }
    }
    return kNoSkill;
}

void RoleSkillTime::ResetTargetSkill(int skillId) {
    for (const Ref<SkillItem>& item : skillItems) {
        if (item->index == skillId) item->ResetTime(true);
    }
}

void RoleSkillTime::ResetAllItem() {
    if (!std::exchange(isFirstOninit, false)) return;
    for (const Ref<SkillItem>& item : skillItems) item->ResetTime(false);
}

void RoleSkillTime::UpdateSkillPriority(const RoleSkillPriorityEvent& event) {
    // An event about another hero leaves this unit's order alone.
    if (event.roleType == roleType) skillSequence = SavedCastOrder(roleType);
}
