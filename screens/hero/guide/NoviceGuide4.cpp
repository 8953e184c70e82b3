/*
 * Each showing opens the skill panel for the hero in view and, one frame later, lays the button
 * over the level-up button of the first row. A press calls that button's own handler, then sets
 * the flag and posts the end event. If the panel is gone at either moment, the step hides with its
 * flag unset.
 */
#include "screens/hero/guide/NoviceGuide4.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/hero/skills/AddSkillItem.h"
#include "screens/hero/skills/AddSkillItem_Base.h"
#include "screens/hero/skills/AddSkillPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide4, GuideStep)

void NoviceGuide4::OnShow() {
    const RoleType hero = GameModel::Instance().roleBag->ShownRoleType();
    addSkillPanel = GI::UIMgr().Create(AddSkillPanel::kPath, hero, PanelMaskMode::ClickDisappear).As<AddSkillPanel>();
    RiseAbovePanels();
    StartRoutine(WaitNull({this, &NoviceGuide4::PointAtFirstSkill}));
}

void NoviceGuide4::OnStart() {
    GameModel::Instance().NormalUpload("new9");
}

Ref<AddSkillItem> NoviceGuide4::FirstSkill() const {
    // Child 0 must exist, so this is called only after the waited frame and a check of the panel.
    return addSkillPanel->itemParent->Child(0)->Get<AddSkillItem>();
}

void NoviceGuide4::PointAtFirstSkill() {
    if (!addSkillPanel) return Hide();
    const Ref<AddSkillItem> row = FirstSkill();
    PointAt(row->addSkillItem_Base1->levelUpBtn->GetNode(), row->bg);
}

void NoviceGuide4::ClickGuideBtn() {
    if (!addSkillPanel) return Hide();
    FirstSkill()->addSkillItem_Base1->ClickLevelUpBtn();
    Hide();
    Local().noviceGuide4 = 1;
    GameModel::Instance().NormalUpload("new10");
    Post(NoviceGuide4OverEvent{});
}
