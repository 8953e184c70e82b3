/*
 * Edits an upgrade as a type and an amount. The type is kept in addType, which ClickType updates
 * from the picker, while the amount is read from its input on demand.
 */
#include "tools/skilleditor/fields/Skill_Level_TestUI.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(Skill_Level_TestUI, Component, styled_Dropdown, addValue)

namespace {

constexpr Form::Choices<Skill_LevelAddType> kAddTypes{Skill_LevelAddType::none, Skill_LevelAddType::shieldAddition};

}  // namespace

void Skill_Level_TestUI::OnCreate() {
    kAddTypes.Fill(*styled_Dropdown);
    styled_Dropdown->onValueChanged.Add(this, &Skill_Level_TestUI::ClickType);
    // Sets addType from the initial entry, as no change event has come yet.
    ClickType(styled_Dropdown->value);
}

void Skill_Level_TestUI::SetData(const Skill_Level& level) {
    styled_Dropdown->SetValue(kAddTypes.EntryOf(level.skill_LevelAddType));
    Form::Show(*addValue, level.addAddition);
}

Skill_Level Skill_Level_TestUI::GetData() const {
    return {addType, Form::ReadFloat(*addValue)};
}

void Skill_Level_TestUI::ClickType(int entry) {
    addType = kAddTypes.ValueOf(entry);
}
