/*
 * Passes a stage's state on to its images and its skeleton.
 */
#include "game/battle/view/MapMonsterItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"

REGISTER_COMPONENT(MapMonsterItem, Component, inFightImage, icon, posStatus, posImage, skeletonCtrl)

void MapMonsterItem::SetSkeleton(const MonsterConfig* monster) {
    icon->GetNode()->SetActive(monster != nullptr);
    // With null the icon is hidden and the skeleton is left as it was.
    if (monster) skeletonCtrl->SetShowSkeleton_Monster(*monster);
}

void MapMonsterItem::SetInFight(bool inFight) {
    inFightImage->GetNode()->SetActive(inFight);
}

void MapMonsterItem::ShowCurPos(bool reached) {
    // The list must hold both sprites, or at() throws.
    posImage->sprite = posStatus.at(reached ? 0 : 1);
}

void MapMonsterItem::ClearSkeleton() {
    skeletonCtrl->ClearSkeleton();
}

void MapMonsterItem::SetDie() {
    skeletonCtrl->SetMonsterDie();
}
