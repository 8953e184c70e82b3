/*
 * Edits one effect through two pickers and a holder with one details widget for each kind.
 * Choosing a kind shows its widget and passes the new height upwards; SetData and GetCurSkill
 * switch on the kind to reach the same widget. A new kind therefore needs a place in the picker's
 * range, a child at the matching position and a case in both switches.
 */
#include "tools/skilleditor/fields/Skill_Base_TestUI.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/AmountFields.h"
#include "tools/skilleditor/fields/Form.h"
#include "tools/skilleditor/fields/Skill_Buff_TestUI.h"

REGISTER_COMPONENT(Skill_Base_TestUI, Component, skillEffectDropDown, skillTargetTypeDropDown, skillEffectParent)

namespace {

// Entry 0 stands for the first member named here, and the list runs through to the second. Both
// ends are offered.
constexpr Form::Choices<SkillEffect> kEffects{SkillEffect::enemy_Damage_Once, SkillEffect::Shield};
constexpr Form::Choices<SkillTargetType> kTargets{SkillTargetType::enemy_First, SkillTargetType::friendly_BackRow};

}  // namespace

template <class Widget>
Widget& Skill_Base_TestUI::Details() const {
    // The result is dereferenced at once, so the holder must contain a widget of each type asked
    // for.
    return *skillEffectParent->FindInChildren<Widget>();
}

template <class Widget, class Record>
void Skill_Base_TestUI::ShowDetails(const Skill_Base& effect) const {
    // get_if gives null when the stored record is of another type than the kind announces; the
    // widget then keeps its contents.
    if (const auto* record = std::get_if<Record>(&effect.skill)) Details<Widget>().SetData(*record);
}

void Skill_Base_TestUI::OnCreate() {
    kEffects.Fill(*skillEffectDropDown);
    kTargets.Fill(*skillTargetTypeDropDown);
    skillEffectDropDown->onValueChanged.Add(this, &Skill_Base_TestUI::ClickSkillEffect);
    skillTargetTypeDropDown->onValueChanged.Add(this, &Skill_Base_TestUI::ClickType);
    Details<Skill_Buff_TestUI>().updateHcallBack = {this, &Skill_Base_TestUI::UpdateH};
    // The handler hears only of later changes, so the details of the initial entry are shown by
    // hand.
    ClickSkillEffect(skillEffectDropDown->value);
}

void Skill_Base_TestUI::SetData(const Skill_Base& effect) {
    skillEffectDropDown->SetValue(kEffects.EntryOf(effect.skillEffect));
    skillTargetTypeDropDown->SetValue(kTargets.EntryOf(effect.skillTargetType));
    switch (effect.skillEffect) {
        using enum SkillEffect;
        case enemy_Damage_Once: return ShowDetails<Skill_Damage_TestUI, ImmediatelySkillDamage>(effect);
        case enemy_Damage_Interval:
            return ShowDetails<Skill_Damages_TestUI, std::vector<ImmediatelySkillDamage>>(effect);
        case AddHP: return ShowDetails<Skill_Treat_TestUI, Skill_Treat>(effect);
        case AddBuff: return ShowDetails<Skill_Buff_TestUI, Skill_Buff>(effect);
        case Resurgence: return ShowDetails<Skill_ResurgenceAndTreat_TestUI, Skill_ResurgenceAndTreat>(effect);
        case Shield: return ShowDetails<Skill_Shield_TestUI, Skill_Shield>(effect);
        default: return;
    }
}

Skill_Base Skill_Base_TestUI::GetCurSkill() const {
    // The kind comes from the picker, so the switch reads only the widget that belongs to it, and
    // a bad number typed under another kind cannot throw.
    Skill_Base effect{kEffects.ValueOf(skillEffectDropDown->value), kTargets.ValueOf(skillTargetTypeDropDown->value)};
    switch (effect.skillEffect) {
        using enum SkillEffect;
        case enemy_Damage_Once: effect.skill = Details<Skill_Damage_TestUI>().GetImmediatelySkillDamage(); break;
        case enemy_Damage_Interval: effect.skill = Details<Skill_Damages_TestUI>().GetImmediatelySkillDamages(); break;
        case AddHP: effect.skill = Details<Skill_Treat_TestUI>().GetSkill_Treat(); break;
        case AddBuff: effect.skill = Details<Skill_Buff_TestUI>().GetSkill_Buff(); break;
        case Resurgence: effect.skill = Details<Skill_ResurgenceAndTreat_TestUI>().GetSkill(); break;
        case Shield: effect.skill = Details<Skill_Shield_TestUI>().GetSkill(); break;
        default: break;
    }
    return effect;
}

void Skill_Base_TestUI::ClickSkillEffect(int entry) {
    // The entry number is also the child's position: entry 0 is enemy_Damage_Once, so its details
    // must be the first child.
    const Ref<Node> chosen = skillEffectParent->Child(entry);
    for (const auto& details : skillEffectParent->Children()) details->SetActive(details == chosen);
    // The holder takes the height of the chosen child alone, because hidden ones need no room.
    // This has to precede UpdateH, which adds up the holder's height.
    Form::SetHeight(*skillEffectParent, chosen->Size().y);
    UpdateH();
}

void Skill_Base_TestUI::UpdateH() {
    // The widget is resized before the callback, so that a listener that measures it sees the new
    // height.
    GetCurH();
    updateHcallBack();
}

float Skill_Base_TestUI::GetCurH() {
    height = Form::HeightOfChildren(*GetNode());
    Form::SetHeight(*GetNode(), height);
    return height;
}
