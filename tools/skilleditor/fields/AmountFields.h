#pragma once

#include <vector>

#include "tools/skilleditor/fields/Skill_Level_TestUI.h"
#include "tools/skilleditor/fields/TypePickers.h"

// The inputs that hits, heals, revivals and shields have in common. There is none for the delay, which reads as 0.
class AmountFields : public Component {
public:
    void SetData(const SkillAmount& amount);

    Ref<DamageType_StyledText_Test> damageTypeTest;
    Ref<InputField> baseValueInput;
    Ref<InputField> addInput;
    Ref<InputField> levelAddInput;
    Ref<Skill_Level_TestUI> skill_Level_TestUI1;
    Ref<Skill_Level_TestUI> skill_Level_TestUI2;

protected:
    SkillAmount ReadAmount() const;
};

class Skill_Damage_TestUI : public AmountFields {
public:
    ImmediatelySkillDamage GetImmediatelySkillDamage() const { return {ReadAmount()}; }
};

class Skill_Treat_TestUI : public AmountFields {
public:
    Skill_Treat GetSkill_Treat() const { return {ReadAmount()}; }
};

class Skill_ResurgenceAndTreat_TestUI : public AmountFields {
public:
    Skill_ResurgenceAndTreat GetSkill() const { return {ReadAmount()}; }
};

class Skill_Shield_TestUI : public AmountFields {
public:
    Skill_Shield GetSkill() const { return {ReadAmount()}; }
};

// Edits a series of hits as so many equal ones, evenly spread over a time.
class Skill_Damages_TestUI : public AmountFields {
public:
    // Shows the first hit's values and the last one's time. An empty series changes nothing.
    void SetData(const std::vector<ImmediatelySkillDamage>& hits);
    std::vector<ImmediatelySkillDamage> GetImmediatelySkillDamages() const;

    Ref<InputField> damageCountInput;
    Ref<InputField> damageTimeInput;
};
