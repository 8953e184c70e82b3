#pragma once

#include "screens/main/rewards/QuickBattleRewardPanel.h"

// The offline reward: like a quick battle's, with the time that the player was away.
class OutLineRewardPanel : public QuickBattleRewardPanel {
public:
    void Init(const std::any& param) override;

    Ref<Label> outLineTimeText;
};
