#pragma once

#include "engine/input/Pointer.h"
#include "game/data/GameEnums.h"

class Label;
class PlanPanel;
class SetRoleSkeleton;

// A hero's token on the formation panel. It follows the pointer; the panel decides where a drop or a tap puts it.
class PlanItem : public Component, public PressHandler, public DragHandler {
public:
    static constexpr int kInReserve = -1;

    void SetStatu(const Ref<PlanPanel>& panel, int index, RoleType hero);
    void ShowHero(RoleType hero);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<SetRoleSkeleton> roleSkeleton;
    Ref<Label> nameText;
    // The position that holds it.
    int roleIndex = kInReserve;
    RoleType roleType = RoleType::none;

private:
    Ref<PlanPanel> planPanel;
    bool isDrag = false;
    // The rectangle that a dragged token hangs in, and where in it the token and the pointer were when the drag began.
    Ref<Node> canvasRec;
    Vec2 anchoredPosition;
    Vec2 mousePos;
};
