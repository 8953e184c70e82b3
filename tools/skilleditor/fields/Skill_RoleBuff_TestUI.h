/*
 * Declares the form for one RoleBuff, which SetData fills and GetCurBuff reads back.
 */
#pragma once

#include "tools/skilleditor/fields/Skill_Level_TestUI.h"
#include "tools/skilleditor/fields/TypePickers.h"

// Edits one timed part of a buff.
class Skill_RoleBuff_TestUI : public Component {
public:
    void SetData(const RoleBuff& buff);
    RoleBuffPtr GetCurBuff() const;

    Ref<BuffType_StyledText_Test> buffTypeUI;
    Ref<InputField> buffAddUI;
    Ref<InputField> levelAddInput;
    Ref<InputField> buffTimeUI;
    // Shows level10; the one below shows level20.
    Ref<Skill_Level_TestUI> skill_Level_TestUI1;
    Ref<Skill_Level_TestUI> skill_Level_TestUI2;
};
