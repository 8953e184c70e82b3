/*
 * Pays for the time away and then sees to the sign-in prompt. The check runs at the start and
 * again on each OutLineEvent. Without a reward it goes straight to CheckSign; with one, CheckSign
 * waits for the panel's callback, so the two do not open over each other.
 */
#include "game/battle/flow/RoleOutLineReward.h"

#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/core/Log.h"
#include "framework/ui/UIManager.h"
#include "game/battle/flow/SignPrompt.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/PendingRewards.h"

REGISTER_COMPONENT(RoleOutLineReward, BaseComponent)

namespace {

// A new player is left in peace up to this stage.
constexpr int kLastQuietStage = 5;

}  // namespace

void RoleOutLineReward::OnCreate() {
    AddEvent<OutLineEvent>(this, &RoleOutLineReward::CheckOutLine);
}

void RoleOutLineReward::OnStart() {
    CheckOutLine();
}

void RoleOutLineReward::CheckOutLine() {
    // A reference, so that the zero written at the end reaches the shared counter.
    int& outLineTime = BaseGameCtrl::Instance()->outLineTime;
    Log::Info("outLineTime: {0}", outLineTime);
    // The reward is that of the last map passed: map 4 pays for map 3, and on map 1 there is none.
    const int passedMap = DataManager::Instance().playerData.curChallengeBigLevel - 1;
    if (outLineTime < StaticData::minOutLineRewardSecond || passedMap < 1) {
        CheckSign();
        return;
    }

    const float seconds = static_cast<float>(outLineTime) * StaticData::outLineRewardSecond_Mul;
    BigFightReward offer;
    offer.bagItemDatas = GameModel::Instance().GetQuickBattleReward(passedMap, seconds, offer.lessEquipCount);
    // The reward is registered as pending while this callback is built, before the panel opens, so
    // the items must be filled in first.
    offer.callBack = {this, [this, reward = PendingRewards::Add(offer.bagItemDatas)](const std::any&) {
                          reward.Collect();
                          CheckSign();
                      }};
    GI::UIMgr().Create("Prefabs/Panel/OutLineRewardPanel", offer);
    // The panel has read the time. Another check while it waits must not pay that time again.
    outLineTime = 0;
}

void RoleOutLineReward::CheckSign() {
    const PlayerData& player = DataManager::Instance().playerData;
    const bool firstIsDue = player.curChallengeSmallLevel > kLastQuietStage && SignPrompt::FirstSignIsDue();
    // A player who has signed before is asked at any stage.
    if (firstIsDue || player.allSignCount > 0) SignPrompt::OpenOnceADay();
}
