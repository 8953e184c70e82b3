/*
 * Moves a token with the pointer and reports drops and taps to the PlanPanel. A drag takes the
 * token from its parent, so the panel must give it a new one; roleIndex still tells where it came
 * from.
 */
#include "screens/main/formation/PlanItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "game/battle/unit/SetRoleSkeleton.h"
#include "game/model/GameModel.h"
#include "game/model/RoleData.h"
#include "screens/main/formation/PlanPanel.h"

REGISTER_COMPONENT(PlanItem, Component, roleSkeleton, nameText)

void PlanItem::SetStatu(const Ref<PlanPanel>& panel, int index, RoleType hero) {
    planPanel = panel;
    canvasRec = panel->GetNode();
    roleIndex = index;
    roleType = hero;
    ShowHero(hero);
}

void PlanItem::ShowHero(RoleType hero) {
    roleSkeleton->SetShowRoleSkeletonAndSkin(hero);
    nameText->text = GameModel::Instance().GetRoleData(hero)->name();
}

void PlanItem::OnBeginDrag(const PointerEvent& event) {
    isDrag = true;
    // As the panel's last child it is drawn over every position.
    GetNode()->SetParent(canvasRec, Node::Keep::World);
    // Read after the change of parent, because the position is relative to the parent.
    anchoredPosition = GetNode()->anchoredPosition;
    mousePos = canvasRec->CanvasToLocal(event.pressPosition);
}

void PlanItem::OnDrag(const PointerEvent& event) {
    // A token at 100 pressed at 110 keeps that offset: with the pointer at 150 it stands at 140.
    GetNode()->anchoredPosition = canvasRec->CanvasToLocal(event.position) - mousePos + anchoredPosition;
}

void PlanItem::OnEndDrag(const PointerEvent&) {
    isDrag = false;
    planPanel->OnDragItem(this);
}

void PlanItem::OnPointerClick(const PointerEvent&) {
    if (!isDrag) planPanel->ClickItem(this);
}
