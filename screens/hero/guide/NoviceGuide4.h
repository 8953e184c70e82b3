#pragma once

#include "screens/hero/guide/GuideStep.h"

class AddSkillItem;
class AddSkillPanel;

// Opens the skill panel of the hero who is shown, and has the player activate his first skill.
class NoviceGuide4 : public GuideStep {
public:
    void ClickGuideBtn() override;

    Ref<AddSkillPanel> addSkillPanel;

private:
    void OnShow() override;
    void OnStart() override;

    void PointAtFirstSkill();
    Ref<AddSkillItem> FirstSkill() const;
};
