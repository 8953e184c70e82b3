/*
 * Places the pop-up's lower edge by the number of items, and remembers a press made during the
 * show so that OnShowOver collects at once.
 */
#include "screens/main/rewards/NormalRewardPanel_2.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(NormalRewardPanel_2, RewardPopUp, diImage, scrollViewLineCount, girdItemHeight)

void NormalRewardPanel_2::Init(const std::any& param) {
    const auto& reward = std::any_cast<const RewardAndCallBack&>(param);
    // Counts the rows after the first: with 4 in a line, 4 items give 3 / 4 = 0 and 5 give 1,
    // which is 210 lower. The max keeps an empty list at 0.
    const int furtherRows = std::max(static_cast<int>(reward.bagItemDatas.size()) - 1, 0) / scrollViewLineCount;
    diImage->anchoredPosition.y -= static_cast<float>(girdItemHeight * furtherRows);
    Show(reward.bagItemDatas, reward.callBack);
}

void NormalRewardPanel_2::OnFrame() {
    if (!isShowOver && Pointer::PressedThisFrame()) isWillClose = true;
}

void NormalRewardPanel_2::OnShowOver() {
    if (isWillClose) ClickCollectBtn();
}
