/*
 * Edits a buff as two texts and a list of part entries made from a template. Adding and removing
 * entries ends in UpdateItemParenH, which sizes the widget and its parent and then notifies the
 * owner.
 */
#include "tools/skilleditor/fields/Skill_Buff_TestUI.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(Skill_Buff_TestUI, Component, buffName, buffIcon, addBtn, lessBtn, Skill_RoleBuff_TestUITemplate,
                   buffParent)

namespace {

constexpr float kHeadHeight = 300;
constexpr float kEntryHeight = 800;

}  // namespace

void Skill_Buff_TestUI::OnCreate() {
    addBtn->onClick.Add(this, &Skill_Buff_TestUI::AddBuffItem);
    lessBtn->onClick.Add(this, &Skill_Buff_TestUI::LessBuffItem);
}

void Skill_Buff_TestUI::SetData(const Skill_Buff& buff) {
    buffName->SetText(buff.buffName);
    buffIcon->SetText(buff.buffIcon);
    for (const RoleBuffPtr& part : buff.roleBuffs) {
        Skill_RoleBuff_TestUI& entry = AppendEntry();
        // A null part still gets an entry, with the template's values, so the later parts keep
        // their positions.
        if (part) entry.SetData(*part);
    }
    UpdateItemParenH();
}

Skill_Buff Skill_Buff_TestUI::GetSkill_Buff() const {
    Skill_Buff buff{buffName->text, buffIcon->text};
    for (const auto& entry : skill_RoleBuff_TestUIs) buff.roleBuffs.push_back(entry->GetCurBuff());
    return buff;
}

void Skill_Buff_TestUI::AddBuffItem() {
    AppendEntry();
    UpdateItemParenH();
}

void Skill_Buff_TestUI::LessBuffItem() {
    if (skill_RoleBuff_TestUIs.empty()) return;
    Form::Remove(skill_RoleBuff_TestUIs, skill_RoleBuff_TestUIs.size() - 1);
    UpdateItemParenH();
}

void Skill_Buff_TestUI::UpdateItemParenH() {
    // Counts the nodes rather than the list, so a removed entry must have left the holder by now,
    // as Form::Remove sees to. Two entries give 1600 here and 1900 with the head.
    const float entries = static_cast<float>(buffParent->ChildCount()) * kEntryHeight;
    Form::SetHeight(*buffParent, entries);
    Form::SetHeight(*GetNode(), entries + kHeadHeight);
    // The parent is resized too, before the callback, because Skill_Base_TestUI measures that
    // holder when it is told.
    Form::SetHeight(*GetNode()->Parent(), entries + kHeadHeight);
    updateHcallBack();
}

Skill_RoleBuff_TestUI& Skill_Buff_TestUI::AppendEntry() {
    return *skill_RoleBuff_TestUIs.emplace_back(
        Skill_RoleBuff_TestUITemplate.Instantiate<Skill_RoleBuff_TestUI>(buffParent));
}
