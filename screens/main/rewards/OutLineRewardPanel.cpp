/*
 * Writes the time away and leaves the rest to QuickBattleRewardPanel::Init, so it needs a
 * BigFightReward as well.
 */
#include "screens/main/rewards/OutLineRewardPanel.h"

#include "engine/scene/Registration.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(OutLineRewardPanel, QuickBattleRewardPanel, outLineTimeText)

void OutLineRewardPanel::Init(const std::any& param) {
    outLineTimeText->text = GameModel::GetTime_Hour(BaseGameCtrl::Instance()->outLineTime);
    QuickBattleRewardPanel::Init(param);
}
