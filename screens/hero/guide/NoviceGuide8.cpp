/*
 * Points the player at the first boss of the first list and turns his press into a tap on that
 * boss's item. The press then stores the step as done, posts its end for the red dot, and hides
 * the step.
 */
#include "screens/hero/guide/NoviceGuide8.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "game/battle/boss/BossFightPanel.h"
#include "game/battle/boss/BossItem_12.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide8, GuideStep, bossFightPanel)

void NoviceGuide8::OnShow() {
    StartRoutine(WaitNull({this, &NoviceGuide8::PointAtFirstBoss}));
}

void NoviceGuide8::PointAtFirstBoss() {
    // A boss can be tapped while the page is still sliding in.
    if (GameModel::Instance().gameStatu == GameStatu::bossGame) return Hide();
    SetTarget(bossFightPanel->bossItem_12s.at(0)->GetFirstBoss());
}

void NoviceGuide8::ClickGuideBtn() {
    bossFightPanel->bossItem_12s.at(0)->ClickItem(0);
    // Without this the next PassGuide would find 0 and mark the step as due again.
    Local().noviceGuide8 = 1;
    Post(NoviceGuide8OverEvent{});
    GameModel::Instance().NormalUpload("new15");
    Hide();
}
