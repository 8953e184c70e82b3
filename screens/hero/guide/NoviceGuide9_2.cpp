/*
 * Closes the hint when its button is pressed: the node is hidden first, then the saved flag is
 * set, the progress uploaded and the end event posted for those who listen.
 */
#include "screens/hero/guide/NoviceGuide9_2.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide9_2, Component, guideBtn)

void NoviceGuide9_2::OnCreate() {
    guideBtn->onClick.Add(this, &NoviceGuide9_2::ClickGuideBtn);
}

void NoviceGuide9_2::ClickGuideBtn() {
    GetNode()->SetActive(false);
    Local().noviceGuide9_2 = 1;
    GameModel::Instance().NormalUpload("new17");
    Post(NoviceGuide9_2OverEvent{});
}
