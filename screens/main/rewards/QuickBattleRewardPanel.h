#pragma once

#include "engine/ui/Label.h"
#include "screens/main/rewards/NormalRewardPanel.h"

// The reward of a quick battle, with a line on the equipment that the bag had no room for. It takes a BigFightReward.
class QuickBattleRewardPanel : public NormalRewardPanel {
public:
    void Init(const std::any& param) override;

    Ref<Label> equipFullText;
};
