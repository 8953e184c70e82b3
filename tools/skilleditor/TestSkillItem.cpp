/*
 * Edits one skill through input fields and a list of effect rows. SetData fills them and GetSkill
 * builds a new skill from what they hold at that moment. Height changes travel upwards: a row
 * calls UpdateItemParenH, which resizes the row list and then this item, and passes the news on
 * through updateHCallBack.
 */
#include "tools/skilleditor/TestSkillItem.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(TestSkillItem, Component, copyBtn, removeBtn, skillIdInput, skillNameInput, skillDescribeInput,
                   skillCDInput, skillIconInput, skill30LevelAddInput, addItemBtn, lessItemBtn, bigItemBtn,
                   smallItemBtn, itemParent, itemTemplate)

namespace {

constexpr int kNoId = -1;

}  // namespace

void TestSkillItem::OnCreate() {
    // The index is read at the click, so it may change after the buttons are connected.
    copyBtn->onClick.Add(this, [this] { copyCallBack(index); });
    removeBtn->onClick.Add(this, [this] { removeCallBack(index); });
    addItemBtn->onClick.Add(this, &TestSkillItem::ClickAddItemBtn);
    lessItemBtn->onClick.Add(this, &TestSkillItem::CkiclLessItemBtn);
    bigItemBtn->onClick.Add(this, &TestSkillItem::ClickShowBigBtn);
    smallItemBtn->onClick.Add(this, &TestSkillItem::ClickShowSmallBtn);
    // Rows start unfolded, so only the button that folds them is shown.
    bigItemBtn->GetNode()->SetActive(false);
    UpdateItemParenH();
}

void TestSkillItem::SetData(const BaseSkill& skill) {
    Form::Show(*skillIdInput, skill.skillId);
    skillNameInput->SetText(skill.name);
    skillIconInput->SetText(skill.icon);
    skillDescribeInput->SetText(skill.describe);
    Form::Show(*skillCDInput, skill.coolDown);
    Form::Show(*skill30LevelAddInput, skill.level30LessCD);
    // Adds to the rows already there, so the item should have none before.
    for (const Skill_Base& effect : skill.skills) AppendEffect().SetData(effect);
    UpdateItemParenH();
}

BaseSkill TestSkillItem::GetSkill() const {
    BaseSkill skill;
    skill.skillId = Form::ReadInt(*skillIdInput, kNoId);
    skill.name = skillNameInput->text;
    skill.icon = skillIconInput->text;
    skill.describe = skillDescribeInput->text;
    skill.coolDown = Form::ReadFloat(*skillCDInput);
    skill.level30LessCD = Form::ReadFloat(*skill30LevelAddInput);
    for (const auto& effect : skill_Base_TestUIs) skill.skills.push_back(effect->GetCurSkill());
    return skill;
}

// Works from the inside out, as each height depends on the one before. Rows of 100 and 150 give
// the list 250, or 0 when folded.
void TestSkillItem::UpdateItemParenH() {
    float effects = 0;
    for (const auto& effect : skill_Base_TestUIs) effects += effect->GetCurH();
    Form::SetHeight(*itemParent, isShowBig ? effects : 0);
    Form::SetHeight(*GetNode(), Form::HeightOfChildren(*GetNode()));
    updateHCallBack();
}

void TestSkillItem::ClickAddItemBtn() {
    AppendEffect();
    UpdateItemParenH();
}

void TestSkillItem::CkiclLessItemBtn() {
    // Without this, size() - 1 would wrap round to a huge index.
    if (skill_Base_TestUIs.empty()) return;
    Form::Remove(skill_Base_TestUIs, skill_Base_TestUIs.size() - 1);
    UpdateItemParenH();
}

// The callback is set before the caller fills the row, so height changes made while filling it
// arrive too. The reference is to the row itself, not to its place in the vector, and outlasts the
// vector's growth.
Skill_Base_TestUI& TestSkillItem::AppendEffect() {
    const auto effect = itemTemplate.Instantiate<Skill_Base_TestUI>(itemParent);
    effect->updateHcallBack = {this, &TestSkillItem::UpdateItemParenH};
    return *skill_Base_TestUIs.emplace_back(effect);
}

void TestSkillItem::SetExpanded(bool expanded) {
    if (isShowBig == expanded) return;
    // Must change before the update, which reads it. The rows stay in the list, so GetSkill
    // includes them even when folded.
    isShowBig = expanded;
    UpdateItemParenH();
    bigItemBtn->GetNode()->SetActive(!expanded);
    smallItemBtn->GetNode()->SetActive(expanded);
}
