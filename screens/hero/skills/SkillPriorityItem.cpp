/*
 * Makes an icon follow the pointer during a drag and hands the drop to its AddSkillPanel. SetStatu
 * must have supplied the panel before a drag can start. The drag takes the node out of its socket
 * and puts it under the panel, and it stays there until ResetPos is called.
 */
#include "screens/hero/skills/SkillPriorityItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/GI.h"
#include "framework/services/SpriteManager.h"
#include "screens/hero/skills/AddSkillPanel.h"

REGISTER_COMPONENT(SkillPriorityItem, Component)

namespace {

constexpr Vec2 kRestingPlace{1, 3};

}  // namespace

void SkillPriorityItem::OnCreate() {
    // Taken at creation, before a drag can change the parent, so that ResetPos knows the socket.
    baseParent = GetNode()->Parent();
}

void SkillPriorityItem::OnStart() {
    canvasRec = GetNode()->FindInParents<Canvas>()->GetNode();
}

void SkillPriorityItem::SetStatu(Ref<AddSkillPanel> panel, int place, int slot, RoleType hero, std::string_view icon,
                                 bool active) {
    skillPanel = std::move(panel);
    itemIndex = place;
    skillIndex = slot;
    roleType = hero;
    isUnlock = active;
    GetNode()->Child(0)->SetActive(!active);
    GetNode()->Get<Image>()->sprite = GI::SpriteMgr().GetSprite(icon);
}

void SkillPriorityItem::ResetPos() {
    GetNode()->SetParent(baseParent);
    GetNode()->SetLocalPosition(kRestingPlace);
}

void SkillPriorityItem::OnBeginDrag(const PointerEvent& event) {
    // With isDrag left false, OnDrag and OnEndDrag ignore the rest of the gesture too.
    if (!isUnlock) return;
    isDrag = true;
    // Under the panel itself it is drawn over everything else in it.
    GetNode()->SetParent(skillPanel->GetNode(), Node::Keep::World);
    // Read after the change of parent, because an anchored position is relative to the parent, and
    // OnDrag writes it under the panel.
    anchoredPosition = GetNode()->anchoredPosition;
    mousePos = canvasRec->CanvasToLocal(event.pressPosition);
}

void SkillPriorityItem::OnDrag(const PointerEvent& event) {
    // The icon keeps its distance from the pointer: pressed at (110, 60) with the icon at (100,
    // 50), a pointer at (150, 60) puts it at (140, 50).
    if (isDrag) GetNode()->anchoredPosition = canvasRec->CanvasToLocal(event.position) - mousePos + anchoredPosition;
}

void SkillPriorityItem::OnEndDrag(const PointerEvent&) {
    if (!isDrag) return;
    isDrag = false;
    skillPanel->OnDragItem(*this);
}
