#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/data/skills/BaseSkill.h"

// Shows the edited skills as text and, when confirmed, writes them over the content folder's skill file. Its parameter
// is a std::vector<BaseSkill_Save>, and its result a bool that tells whether they were written.
class TestShowSkillPanel : public UIPanelComponent {
public:
    void Init(const std::any& param) override;
    // Adds a line.
    Ref<Node> GetTextItem(std::string text);
    // Throws, and stays open, when the file cannot be written.
    void ClickTureBtn();
    void ClickFalseBtn();

    Ref<Button> trueBtn;
    Ref<Button> falseBtn;
    Ref<Node> textParent;
    Template textTemplate;
    std::vector<BaseSkill_Save> baseSkills;
    std::vector<Ref<Node>> textList;

protected:
    void OnCreate() override;

private:
    void ShowSkill(const BaseSkill_Save& skill);
    void ShowEffect(const Skill_Base_Save& effect);
    void ShowBuff(const Skill_Buff& buff);
};
