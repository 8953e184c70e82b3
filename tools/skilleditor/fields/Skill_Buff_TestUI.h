#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "tools/skilleditor/fields/Skill_RoleBuff_TestUI.h"

// Edits a buff: its name, its icon and any number of parts. It grows with them, and so does its parent.
class Skill_Buff_TestUI : public Component {
public:
    void SetData(const Skill_Buff& buff);
    Skill_Buff GetSkill_Buff() const;
    void AddBuffItem();
    void LessBuffItem();
    void UpdateItemParenH();

    Ref<InputField> buffName;
    Ref<InputField> buffIcon;
    Ref<Button> addBtn;
    Ref<Button> lessBtn;
    Template Skill_RoleBuff_TestUITemplate;
    Ref<Node> buffParent;
    std::vector<Ref<Skill_RoleBuff_TestUI>> skill_RoleBuff_TestUIs;
    Handler<> updateHcallBack;

protected:
    void OnCreate() override;

private:
    Skill_RoleBuff_TestUI& AppendEntry();
};
