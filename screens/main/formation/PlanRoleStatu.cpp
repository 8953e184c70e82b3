/*
 * Keeps a position's token, hero type and look in step. UpdateStatu changes the occupant, while
 * HadItem only seats a token.
 */
#include "screens/main/formation/PlanRoleStatu.h"

#include "engine/scene/Registration.h"
#include "screens/main/formation/PlanItem.h"

REGISTER_COMPONENT(PlanRoleStatu, Component, roleParent, noParent)

void PlanRoleStatu::SetBaseStatu(int index, const Ref<PlanItem>& item) {
    roleIndex = index;
    // Decided once, so a position emptied later stays usable.
    isUnlock = static_cast<bool>(item);
    noParent->SetActive(!isUnlock);
    UpdateStatu(item);
}

void PlanRoleStatu::UpdateStatu(const Ref<PlanItem>& item) {
    // The previous token is not moved; the caller must find it a new place.
    curPlanItem = item;
    roleType = item ? item->roleType : RoleType::none;
    roleParent->SetActive(static_cast<bool>(item));
    if (item) HadItem(item);
}

void PlanRoleStatu::HadItem(const Ref<PlanItem>& item) {
    item->GetNode()->SetParent(roleParent);
    item->GetNode()->SetLocalPosition({});
    item->roleIndex = roleIndex;
}

bool PlanRoleStatu::CheckNearImage(const Node& image) const {
    return isUnlock && GetNode()->CanvasBounds().Contains(image.CanvasPosition());
}
