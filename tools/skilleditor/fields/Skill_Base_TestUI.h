#pragma once

#include "engine/ui/Dropdown.h"
#include "game/data/skills/BaseSkill.h"

// Edits one effect of a skill: its kind, its target, and the details of the chosen kind. The other kinds' details keep
// what was typed into them, but are not read.
class Skill_Base_TestUI : public Component {
public:
    void SetData(const Skill_Base& effect);
    Skill_Base GetCurSkill() const;
    void ClickSkillEffect(int entry);
    // The target is read from its picker, and changes nothing else in the form.
    void ClickType(int /*entry*/) {}
    // Both fit the widget to its children; only the first tells the row.
    void UpdateH();
    float GetCurH();

    Ref<Dropdown> skillEffectDropDown;
    Ref<Dropdown> skillTargetTypeDropDown;
    // Holds the details of each kind, in the order of SkillEffect.
    Ref<Node> skillEffectParent;
    float height = 0;
    Handler<> updateHcallBack;

protected:
    void OnCreate() override;

private:
    template <class Widget>
    Widget& Details() const;
    template <class Widget, class Record>
    void ShowDetails(const Skill_Base& effect) const;
};
