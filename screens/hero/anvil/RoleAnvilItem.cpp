/*
 * Switches the anvil between its two tabs and hands the open one the current hero and part. Every
 * change goes through UpdateShowItem, which refills only the tab that is shown, so the other keeps
 * its old data until it is opened.
 */
#include "screens/hero/anvil/RoleAnvilItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "game/widgets/ShowImageStatu.h"
#include "screens/hero/anvil/RecastItem.h"
#include "screens/hero/anvil/StrengthenItem.h"

REGISTER_COMPONENT(RoleAnvilItem, Component, strengthenItem, recastItem, strengthenBtn, recastBtn)

void RoleAnvilItem::OnCreate() {
    strengthenBtn->onClick.Add(this, &RoleAnvilItem::ClickStrengthenBtn);
    recastBtn->onClick.Add(this, &RoleAnvilItem::ClickRecastBtn);
}

void RoleAnvilItem::SetData(RoleType hero, EquipPartType part) {
    roleType = hero;
    partType = part;
    UpdateShowItem();
}

void RoleAnvilItem::ClickStrengthenBtn() {
    isStrengthen = true;
    UpdateShowItem();
}

void RoleAnvilItem::ClickRecastBtn() {
    isStrengthen = false;
    UpdateShowItem();
}

void RoleAnvilItem::UpdateShowItem() {
    strengthenBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(isStrengthen);
    recastBtn->GetNode()->Get<ShowImageStatu>()->UpdateStatu(!isStrengthen);
    strengthenItem->GetNode()->SetActive(isStrengthen);
    recastItem->GetNode()->SetActive(!isStrengthen);
    if (isStrengthen) {
        strengthenItem->SetData(roleType, partType);
    } else {
        // A part with nothing worn gives null, which RecastItem shows as no equipment. Clicking
        // this tab while it is already open also gets here, and SetData then drops a waiting roll.
        recastItem->SetData(roleType, GameModel::Instance().GetRoleData(roleType)->curUseEquips().at(partType));
    }
}
