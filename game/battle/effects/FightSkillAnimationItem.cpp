#include "game/battle/effects/FightSkillAnimationItem.h"

#include <utility>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(FightSkillAnimationItem, BaseComponent, normalPos, frontRowPos, backRowPos, skillType, skillIndex,
                   skeletonTime)

void FightSkillAnimationItem::SetData(RoleType casterType, GiveBack giveBack) {
    roleType = casterType;
    recyleItemCallBack = std::move(giveBack);
    StartSkillTween();
}

// Each callback is taken before it runs, so an effect goes back to its pool once however often it is killed.
void FightSkillAnimationItem::Kill() {
    const GiveBack giveBack = std::exchange(recyleItemCallBack, nullptr);
    std::exchange(recyleCallBck, nullptr)();
    giveBack(GetNode());
}
