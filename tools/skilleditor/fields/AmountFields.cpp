/*
 * Moves the values that several kinds of effect share between a SkillAmount and the inputs.
 * SetData and ReadAmount cover the same fields, so a new field needs a line in both. The derived
 * widgets wrap ReadAmount in their own record; the one for a series adds a count and a total time.
 */
#include "tools/skilleditor/fields/AmountFields.h"

#include <stdexcept>

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(AmountFields, Component, damageTypeTest, baseValueInput, addInput, levelAddInput,
                   skill_Level_TestUI1, skill_Level_TestUI2)
REGISTER_COMPONENT(Skill_Damage_TestUI, AmountFields)
REGISTER_COMPONENT(Skill_Treat_TestUI, AmountFields)
REGISTER_COMPONENT(Skill_ResurgenceAndTreat_TestUI, AmountFields)
REGISTER_COMPONENT(Skill_Shield_TestUI, AmountFields)
REGISTER_COMPONENT(Skill_Damages_TestUI, AmountFields, damageCountInput, damageTimeInput)

namespace {

// Far more than any skill has, and few enough that a slip of the finger cannot use up the memory.
constexpr int kMostHits = 1000;

}  // namespace

void AmountFields::SetData(const SkillAmount& amount) {
    damageTypeTest->SetData(DamageType_StyledText_Test::EntryOf(amount.damageType));
    Form::Show(*baseValueInput, amount.baseValue);
    Form::Show(*addInput, amount.addition);
    Form::Show(*levelAddInput, amount.addition_Level);
    skill_Level_TestUI1->SetData(amount.level10);
    skill_Level_TestUI2->SetData(amount.level20);
}

SkillAmount AmountFields::ReadAmount() const {
    // Designated initializers have to follow the order in which SkillAmount declares its members.
    return {.damageType = damageTypeTest->damageType,
            .baseValue = Form::ReadFloat(*baseValueInput),
            .addition = Form::ReadFloat(*addInput),
            .addition_Level = Form::ReadFloat(*levelAddInput),
            .level10 = skill_Level_TestUI1->GetData(),
            .level20 = skill_Level_TestUI2->GetData()};
}

void Skill_Damages_TestUI::SetData(const std::vector<ImmediatelySkillDamage>& hits) {
    // front() and back() below need at least one hit.
    if (hits.empty()) return;
    AmountFields::SetData(hits.front());
    Form::Show(*damageCountInput, static_cast<int>(hits.size()));
    Form::Show(*damageTimeInput, hits.back().timeToProduceEffect);
}

std::vector<ImmediatelySkillDamage> Skill_Damages_TestUI::GetImmediatelySkillDamages() const {
    const int count = Form::ReadInt(*damageCountInput);
    // Checked before the loop, so a huge count never starts to allocate.
    if (count > kMostHits)
        throw std::invalid_argument("interval damage has at most " + std::to_string(kMostHits) + " hits");
    const float seconds = Form::ReadFloat(*damageTimeInput);
    ImmediatelySkillDamage hit{ReadAmount()};
    std::vector<ImmediatelySkillDamage> hits;
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 puts the last hit at the full time, which SetData reads back as the
        // total: 4 hits over 2 seconds land at 0.5, 1, 1.5 and 2. A count of 0 or less skips the
        // loop and gives an empty series.
        hit.timeToProduceEffect = seconds / static_cast<float>(count) * static_cast<float>(i);
        hits.push_back(hit);
    }
    return hits;
}
