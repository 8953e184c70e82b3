#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/data/skills/BaseSkill.h"

// Edits the upgrade that an effect gets at level 10 or 20.
class Skill_Level_TestUI : public Component {
public:
    void SetData(const Skill_Level& level);
    Skill_Level GetData() const;
    void ClickType(int entry);

    Ref<Dropdown> styled_Dropdown;
    Skill_LevelAddType addType{};
    Ref<InputField> addValue;

protected:
    void OnCreate() override;
};
