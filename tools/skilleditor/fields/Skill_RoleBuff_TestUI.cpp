/*
 * Copies one RoleBuff into the pickers and inputs and builds a new one from them. Both directions
 * name the same six fields, so a new field has to be added to each.
 */
#include "tools/skilleditor/fields/Skill_RoleBuff_TestUI.h"

#include "engine/scene/Registration.h"
#include "tools/skilleditor/fields/Form.h"

REGISTER_COMPONENT(Skill_RoleBuff_TestUI, Component, buffTypeUI, buffAddUI, levelAddInput, buffTimeUI,
                   skill_Level_TestUI1, skill_Level_TestUI2)

void Skill_RoleBuff_TestUI::SetData(const RoleBuff& buff) {
    // The picker works with list positions, so the type is converted to its entry first.
    buffTypeUI->SetData(BuffType_StyledText_Test::EntryOf(buff.buffType));
    Form::Show(*buffAddUI, buff.addition);
    Form::Show(*buffTimeUI, buff.buffTime);
    Form::Show(*levelAddInput, buff.addition_Level);
    skill_Level_TestUI1->SetData(buff.level10);
    skill_Level_TestUI2->SetData(buff.level20);
}

RoleBuffPtr Skill_RoleBuff_TestUI::GetCurBuff() const {
    // Each call makes a record of its own, so a later edit in the form does not alter one already
    // handed out. A text that is not a number throws before any record exists.
    return std::make_shared<RoleBuff>(RoleBuff{.buffType = buffTypeUI->buffType,
                                               .addition = Form::ReadFloat(*buffAddUI),
                                               .buffTime = Form::ReadFloat(*buffTimeUI),
                                               .addition_Level = Form::ReadFloat(*levelAddInput),
                                               .level10 = skill_Level_TestUI1->GetData(),
                                               .level20 = skill_Level_TestUI2->GetData()});
}
