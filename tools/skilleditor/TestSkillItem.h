#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "tools/skilleditor/fields/Skill_Base_TestUI.h"

// One skill in the editor, with its effects below it. Folding them away only hides them.
class TestSkillItem : public Component {
public:
    void SetData(const BaseSkill& skill);
    // Throws for an input that is not a number.
    BaseSkill GetSkill() const;
    void UpdateItemParenH();

    void ClickAddItemBtn();
    void CkiclLessItemBtn();
    void ClickShowBigBtn() { SetExpanded(true); }
    void ClickShowSmallBtn() { SetExpanded(false); }

    Ref<Button> copyBtn;
    Ref<Button> removeBtn;
    Ref<InputField> skillIdInput;
    Ref<InputField> skillNameInput;
    Ref<InputField> skillDescribeInput;
    Ref<InputField> skillCDInput;
    Ref<InputField> skillIconInput;
    Ref<InputField> skill30LevelAddInput;
    Ref<Button> addItemBtn;
    Ref<Button> lessItemBtn;
    Ref<Button> bigItemBtn;
    Ref<Button> smallItemBtn;
    Ref<Node> itemParent;
    Template itemTemplate;
    std::vector<Ref<Skill_Base_TestUI>> skill_Base_TestUIs;
    bool isShowBig = true;
    Handler<> updateHCallBack;
    Handler<int> copyCallBack;
    Handler<int> removeCallBack;
    // Its place in the editor's list.
    int index = 0;

protected:
    void OnCreate() override;

private:
    Skill_Base_TestUI& AppendEffect();
    void SetExpanded(bool expanded);
};
