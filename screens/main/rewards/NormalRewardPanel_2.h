#pragma once

#include "screens/main/rewards/RewardPopUp.h"

// The light pop-up for purchases, adverts and chests, which any tap collects. It takes a RewardAndCallBack.
class NormalRewardPanel_2 : public RewardPopUp {
public:
    void Init(const std::any& param) override;

    // Stands under the last row of items.
    Ref<Node> diImage;
    int scrollViewLineCount = 4;
    int girdItemHeight = 210;

private:
    void OnFrame() override;
    void OnShowOver() override;

    // A press came during the show.
    bool isWillClose = false;
};
