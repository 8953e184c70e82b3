#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/GameEnums.h"

class Button;
class SkillPriorityItem;
struct RoleSkillPriorityEvent;
struct SkillActiveEvent;

// A hero's five skills, to activate and upgrade, and under them the order in which he casts them. The parameter is his
// RoleType. A slot is a skill's position in the hero's list, and a place is its position in the cast order.
class AddSkillPanel : public UIPanelComponent {
public:
    static constexpr const char* kPath = "Prefabs/Panel/AddSkillPanel";

    void Init(const std::any& param) override;
    void ClickCloseBtn() { Close(); }
    // Fits the list to its rows.
    void UpdateH();

    // Raises a skill that has been paid for.
    void ClickLevelUp(int slot);
    void Upload_skillup(int skillId, int level) const;

    // Moves the active skills to the front of the saved order, and shows it.
    void OninitDragSkill();
    int SortRoleSkillPriority(int slotA, int slotB) const;
    // Swaps that place with the next.
    void ClickExchangeBtn(int place);
    // An icon was dropped.
    void OnDragItem(SkillPriorityItem& dragged);
    void ExchangeTwoSkill(const SkillPriorityItem& a, const SkillPriorityItem& b);
    static bool CheckNearImage(const SkillPriorityItem& a, const SkillPriorityItem& b);
    static bool IsOtherOne(const SkillPriorityItem& a, const SkillPriorityItem& b);

    Ref<Button> closeBtn;
    Template itemTemplate;
    // Child n is the AddSkillItem of slot n.
    Ref<Node> itemParent;
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<SkillPriorityItem>> skillPriorityItems;
    // Skill ids by slot.
    std::vector<int> skillIndexs;
    RoleType roleType{};

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    void AddRow(int slot);
    // Another skill panel, opened over this one, may have raised a level that a row here still shows as it was.
    void FollowSkillLevel(const SkillActiveEvent& event);
    // The same for the cast order, which a skill panel announces when it closes.
    void FollowCastOrder(const RoleSkillPriorityEvent& event);
    int& SkillLevel(int slot) const;
    bool IsActive(int slot) const { return SkillLevel(slot) >= 1; }
    std::vector<int>& CastOrder() const;
};
