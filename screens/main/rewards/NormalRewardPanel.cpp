/*
 * Unpacks the reward for RewardPopUp's Show and lets the button collect it. A parameter of another
 * type makes the cast throw.
 */
#include "screens/main/rewards/NormalRewardPanel.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(NormalRewardPanel, RewardPopUp, collectBtn)

void NormalRewardPanel::OnCreate() {
    // This override hides the base's OnCreate, so it has to be called by hand.
    RewardPopUp::OnCreate();
    collectBtn->onClick.Add(this, &NormalRewardPanel::ClickCollectBtn);
}

void NormalRewardPanel::Init(const std::any& param) {
    const auto& reward = std::any_cast<const RewardAndCallBack&>(param);
    Show(reward.bagItemDatas, reward.callBack);
}
