#pragma once

#include "screens/main/rewards/RewardPopUp.h"

// The reward of a won level, collected with a button that appears after the show. It takes a RewardAndCallBack.
class NormalRewardPanel : public RewardPopUp {
public:
    void Init(const std::any& param) override;

    Ref<Button> collectBtn;

private:
    void OnCreate() override;
    void OnShowOver() override { collectBtn->GetNode()->SetActive(true); }
};
