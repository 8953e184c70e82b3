/*
 * Turns the stored skill table into a column of editable rows, and the rows back into a table for
 * the preview. Each change to the column runs UpdateItemParenH, which renumbers the rows and
 * refits their holder. CopyItem and RemoveItem take a position in `skills`, so that list and the
 * order of the nodes under skillParent have to agree. Generating reads every row, checks the table
 * as a whole and hands it to the preview, whose result decides whether this panel closes.
 */
#include "tools/skilleditor/TestSkillPanel.h"

#include <set>
#include <stdexcept>

#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/services/ConfigReader.h"
#include "framework/ui/AlertManager.h"
#include "framework/ui/UIManager.h"
#include "game/data/skills/SkillCtrl.h"
#include "game/data/skills/SkillDocument.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(TestSkillPanel, UIPanelComponent, addItemBtn, lessItemBtn, showBigBtn, showSmallBtn, genSkillBtn,
                   closeBtn, skillTemplate, skillParent)

namespace {

// Stops at the first fault in table order and names the skill by its id. An absent hit list or
// buff passes; one that is present but empty is refused.
void RequirePlayable(const std::vector<BaseSkill_Save>& table) {
    std::set<int> ids;
    for (const BaseSkill_Save& skill : table) {
        const auto refuse = [&skill](const char* fault) {
            throw std::invalid_argument("skill " + std::to_string(skill.skillId) + " " + fault);
        };
        // insert reports false for an id that is already in the set: with ids 3, 5, 3 the third
        // skill is refused.
        if (!ids.insert(skill.skillId).second) refuse("is defined twice");
        for (const Skill_Base_Save& effect : skill.skills) {
            if (effect.immediatelySkillDamages && effect.immediatelySkillDamages->empty()) {
                refuse("has interval damage without hits");
            }
            if (effect.skill_Buff && effect.skill_Buff->roleBuffs.empty()) refuse("has a buff without parts");
        }
    }
}

}  // namespace

void TestSkillPanel::OnCreate() {
    // The way out comes first, so that a damaged skill file cannot trap the developer behind the mask.
    closeBtn->onClick.Add(this, &TestSkillPanel::ClickCloseBtn);
    LoadSkill();
    addItemBtn->onClick.Add(this, &TestSkillPanel::ClickAddBtn);
    lessItemBtn->onClick.Add(this, &TestSkillPanel::ClickLessBtn);
    showBigBtn->onClick.Add(this, &TestSkillPanel::ClickShowBigBtn);
    showSmallBtn->onClick.Add(this, &TestSkillPanel::ClickShowSmallBtn);
    genSkillBtn->onClick.Add(this, &TestSkillPanel::ClickShowGenSkillBtn);
}

void TestSkillPanel::LoadSkill() {
    const std::string json = ConfigReader::Instance().ReadJsonByResources(SkillCtrl::roleSkillConfigKey);
    for (const BaseSkill_Save& stored : SkillDocument::Read(json)) {
        const auto row = GetNewItem();
        row->SetData(SkillCtrl::Clone(stored));
        // The row is listed once it is filled; the single layout after the loop then numbers and
        // measures the whole table.
        skills.push_back(row);
    }
    UpdateItemParenH();
}

Ref<TestSkillItem> TestSkillPanel::GetNewItem() {
    const auto row = skillTemplate.Instantiate<TestSkillItem>(skillParent);
    row->updateHCallBack = {this, &TestSkillPanel::UpdateItemParenH};
    row->copyCallBack = {this, &TestSkillPanel::CopyItem};
    row->removeCallBack = {this, &TestSkillPanel::RemoveItem};
    return row;
}

void TestSkillPanel::UpdateItemParenH() {
    float height = 0;
    // Rows of heights 300 and 500 get the indexes 0 and 1, and the holder becomes 800 high. No
    // rows give a height of 0.
    for (int index = 0; const auto& row : skills) {
        row->index = index++;
        height += row->GetNode()->Size().y;
    }
    Form::SetHeight(*skillParent, height);
}

void TestSkillPanel::CopyItem(int index) {
    // Read first: a parse error must not leave an empty row behind.
    const BaseSkill source = skills.at(index)->GetSkill();
    const auto copy = GetNewItem();
    // The node and the list entry go to the same place, directly after the source: a copy of row 1
    // becomes row 2 in both.
    copy->GetNode()->SetSiblingIndex(index + 1);
    skills.insert(skills.begin() + index + 1, copy);
    copy->SetData(source);
    UpdateItemParenH();
}

void TestSkillPanel::RemoveItem(int index) {
    Form::Remove(skills, index);
    UpdateItemParenH();
}

void TestSkillPanel::ClickAddBtn() {
    skills.push_back(GetNewItem());
    UpdateItemParenH();
}

void TestSkillPanel::ClickLessBtn() {
    // Without the check an empty list would pass index -1, which at() in Form::Remove rejects by
    // throwing.
    if (!skills.empty()) RemoveItem(static_cast<int>(skills.size()) - 1);
}

void TestSkillPanel::ClickShowBigBtn() {
    for (const auto& row : skills) row->ClickShowBigBtn();
}

void TestSkillPanel::ClickShowSmallBtn() {
    for (const auto& row : skills) row->ClickShowSmallBtn();
}

void TestSkillPanel::ClickShowGenSkillBtn() {
    std::vector<BaseSkill_Save> table;
    try {
        // All rows are read before any check, so one unreadable input stops the preview from
        // opening.
        for (const auto& row : skills) table.push_back(SkillCtrl::Clone(row->GetSkill()));
        RequirePlayable(table);
    } catch (const std::exception& refusal) {
        // A refusal in the log alone leaves a button that seems to do nothing.
        GI::AlertMgr().Show(refusal.what());
        throw;
    }
    GI::UIMgr().Create("Prefabs/Panel/TestShowSkillPanel", table, PanelMaskMode::Block,
                       {this, &TestSkillPanel::OnPreviewClosed});
}

void TestSkillPanel::OnPreviewClosed(const std::any& written) {
    // The pointer form of any_cast gives null for an empty or differently typed result, so only an
    // explicit true closes the editor.
    if (const bool* yes = std::any_cast<bool>(&written); yes && *yes) Close();
}
