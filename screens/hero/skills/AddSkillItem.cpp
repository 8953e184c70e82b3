/*
 * Holds one skill's row, made of two views of AddSkillItem_Base: the current level above and the
 * next level below. UpdateData fills the first view, then hands its numbers to the second for
 * comparison. A change of height goes back to the owner through updateHCallBack.
 */
#include "screens/hero/skills/AddSkillItem.h"

#include "engine/scene/Registration.h"
#include "game/data/StaticData.h"
#include "game/data/skills/BaseSkill.h"
#include "screens/hero/skills/AddSkillItem_Base.h"

REGISTER_COMPONENT(AddSkillItem, Component, bg, addSkillItem_Base1, addSkillItem_Base2, maxH, MinH)

void AddSkillItem::SetData(const BaseSkill& skill, int level, int slot, Handler<> onHeightChanged,
                           Handler<int> onLevelUp) {
    baseSkill = &skill;
    skillIndex = skill.skillId;
    skillLevel = level;
    index = slot;
    updateHCallBack = std::move(onHeightChanged);
    clickCallBack = std::move(onLevelUp);
    UpdateData();
}

void AddSkillItem::UpdateData() {
    addSkillItem_Base1->SetData(false, *baseSkill, skillLevel, index, {this, &AddSkillItem::ShowClick}, clickCallBack);
    // The top level has no next level to show, so the row folds and the second view is left
    // unfilled.
    if (skillLevel >= StaticData::skill_3) return SetUnfolded(false);

    float cooldown = 0;
    std::vector<std::string> values;
    addSkillItem_Base1->GetSkillLastLevelData(cooldown, values);
    // This has to come before SetData, which draws the view and compares its numbers with these.
    addSkillItem_Base2->SetData2(cooldown, std::move(values));
    addSkillItem_Base2->SetData(true, *baseSkill, skillLevel + 1, index, nullptr, nullptr);
}

void AddSkillItem::LevelUp() {
    ShowLevel(skillLevel + 1);
}

void AddSkillItem::ShowLevel(int level) {
    skillLevel = level;
    UpdateData();
}

void AddSkillItem::ShowClick() {
    // A click flips the row, except at the top level, where it stays folded.
    SetUnfolded(!isShow && skillLevel < StaticData::skill_3);
}

void AddSkillItem::SetUnfolded(bool unfolded) {
    isShow = unfolded;
    GetNode()->sizeDelta.y = unfolded ? maxH : MinH;
    addSkillItem_Base2->GetNode()->SetActive(unfolded);
    // While it was hidden the view may have missed a change of balance.
    addSkillItem_Base2->CheckCanClickLevelUpBtn();
    updateHCallBack();
}
