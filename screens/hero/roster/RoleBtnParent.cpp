/*
 * Passes calls on to the hero buttons, so that the page deals with one object. Most go to the
 * whole row, but the mark for better equipment goes to a single button.
 */
#include "screens/hero/roster/RoleBtnParent.h"

#include "engine/scene/Registration.h"
#include "screens/hero/roster/SelectRoleBtn.h"

REGISTER_COMPONENT(RoleBtnParent, Component, selectRoleBtns)

void RoleBtnParent::UpdateRoleType() {
    for (const auto& button : selectRoleBtns) button->UpdateRoleType();
}

void RoleBtnParent::UpdateSelectGuang(RoleType selected) {
    for (const auto& button : selectRoleBtns) button->UpdateSelectGuang(selected);
}

void RoleBtnParent::SetCallBack(const Handler<RoleType>& callBack) {
    for (const auto& button : selectRoleBtns) button->SetCallBack(callBack);
}

void RoleBtnParent::RoleHadBatterEquip(RoleType roleType, bool hadBetter) {
    // The buttons must stand in the order of ToIndex, or another hero gets the mark.
    selectRoleBtns.at(ToIndex(roleType))->CheckRoleHadBatterEquip(hadBetter);
}
