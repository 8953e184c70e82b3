#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/PendingRewards.h"

class Button;
class CardValueReward;
class Label;
class UIPanelComponent;

// The card draw's milestones: a cycle of draw counts that each pay a reward, and the bar that leads to the next one.
class DrawCardValue : public Component {
public:
    // Called with every draw. The milestones that it reached are then paid even if the game ends before UpdateData.
    void ReserveMilestones();
    // Pays the milestones reached and moves the bar on. Called when a draw's cards have been collected.
    void UpdateData();
    // The milestones reached after that many draws, over all cycles.
    int GetCurRewardCount(int drawCount) const;
    static std::vector<BagItemData> GetCardValue(ItemType kind, int amount);

    Ref<Image> valueImage;
    Ref<Label> valueText;
    Ref<Button> showValueReward;
    Ref<CardValueReward> cardValueReward;
    float moveTime = 0.5f;

private:
    void OnStart() override;
    void RefreshBar();
    void Celebrate(std::vector<BagItemData> rewards);
    void ClickShowValueRewardBtn();
    const EquipCtrl::ShopCardReward& Milestone(int index) const;

    std::vector<EquipCtrl::ShopCardReward> valueRewards;
    // The length of the step that the bar shows.
    int curMaxCardCount = 0;
    // The draw count that has been paid out.
    int lastHadCardCount = 0;
    // The milestones paid or reserved, and what the reserved ones hold.
    int reservedCount = 0;
    std::vector<BagItemData> reservedItems;
    std::vector<PendingReward> reservedGrants;
    Tween moveTween;
    Ref<UIPanelComponent> maskPanel;
};
