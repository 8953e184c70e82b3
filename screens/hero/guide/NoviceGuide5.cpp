/*
 * A press hides the step and sets its flag before it posts the end event, so a listener already
 * finds the step done.
 */
#include "screens/hero/guide/NoviceGuide5.h"

#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/guide/GuideEvents.h"
#include "screens/main/shop/ShopPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(NoviceGuide5, GuideStep, shopPanel)

void NoviceGuide5::ClickGuideBtn() {
    Hide();
    Local().noviceGuide5 = 1;
    GameModel::Instance().NormalUpload("new11");
    Post(NoviceGuide5OverEvent{});
}
