#pragma once

#include <string_view>

#include "engine/input/Pointer.h"
#include "game/data/GameEnums.h"

class AddSkillPanel;

// One icon of the cast order. That of an active skill can be dragged onto another; its first child is the lock.
class SkillPriorityItem : public Component, public DragHandler {
public:
    void SetStatu(Ref<AddSkillPanel> panel, int place, int slot, RoleType hero, std::string_view icon, bool active);
    // Back into its socket.
    void ResetPos();
    bool CheckIsUnlock() const { return isUnlock; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    bool isDrag = false;
    RoleType roleType{};
    // Its place in the cast order, and the slot of the skill that it shows.
    int itemIndex = 0;
    int skillIndex = 0;
    bool isUnlock = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Where the pointer and the icon were when the drag began.
    Vec2 mousePos;
    Vec2 anchoredPosition;
    Ref<Node> canvasRec;
    Ref<AddSkillPanel> skillPanel;
    Ref<Node> baseParent;
};
