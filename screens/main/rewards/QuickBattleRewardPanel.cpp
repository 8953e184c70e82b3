/*
 * Shows a BigFightReward. Init goes straight to Show and not through NormalRewardPanel::Init,
 * whose cast expects a RewardAndCallBack.
 */
#include "screens/main/rewards/QuickBattleRewardPanel.h"

#include "engine/scene/Registration.h"
#include "framework/core/TextFormat.h"

REGISTER_COMPONENT(QuickBattleRewardPanel, NormalRewardPanel, equipFullText)

void QuickBattleRewardPanel::Init(const std::any& param) {
    const auto& reward = std::any_cast<const BigFightReward&>(param);
    // Written in both cases, so that no text from the scene stays.
    equipFullText->text =
        reward.lessEquipCount > 0
            ? Format("The backpack is full, and the rest {0} items have been recycled", reward.lessEquipCount)
            : "";
    Show(reward.bagItemDatas, reward.callBack);
}
