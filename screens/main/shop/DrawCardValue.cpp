/*
 * Pays rewards at set draw counts and moves a bar towards the next one. ReserveMilestones turns
 * newly reached milestones into pending grants, and UpdateData later collects them, fills the bar,
 * shows the rewards and starts the bar over once the player has taken them. Milestones are
 * numbered straight through all cycles, so reservedCount alone tells which ones are dealt with.
 * The rows must be sorted by draw count, as the last one gives the length of a cycle.
 */
#include "screens/main/shop/DrawCardValue.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/model/ModelAccess.h"
#include "screens/main/shop/CardValueReward.h"
#include "screens/main/shop/Checkout.h"
#include "screens/main/shop/ShopStock.h"

using namespace ModelAccess;

REGISTER_COMPONENT(DrawCardValue, Component, valueImage, valueText, showValueReward, cardValueReward, moveTime)

void DrawCardValue::OnStart() {
    lastHadCardCount = Player().hadCardCount;
    valueRewards = EquipCtrl::Instance().GetShopCardValueReward();
    // Milestones reached before the start count as dealt with, so the UpdateData below does not
    // pay them again.
    reservedCount = GetCurRewardCount(lastHadCardCount);
    UpdateData();
    showValueReward->onClick.Add(this, &DrawCardValue::ClickShowValueRewardBtn);
}

int DrawCardValue::GetCurRewardCount(int drawCount) const {
    if (valueRewards.empty()) return 0;
    const int cycle = valueRewards.back().getCard;
    const auto inThisCycle =
        std::ranges::count_if(valueRewards, [&](const auto& row) { return drawCount % cycle >= row.getCard; });
    // With rows at 10, 30 and 50 the cycle is 50. After 80 draws one full cycle gives 3, and the
    // remaining 30 draws reach two more rows, which makes 5.
    return static_cast<int>(drawCount / cycle * std::ssize(valueRewards) + inThisCycle);
}

const EquipCtrl::ShopCardReward& DrawCardValue::Milestone(int index) const {
    // Wraps a running number into the cycle: with three rows, index 5 is row 2 of the second
    // cycle.
    return valueRewards.at(index % valueRewards.size());
}

std::vector<BagItemData> DrawCardValue::GetCardValue(ItemType kind, int amount) {
    switch (kind) {
        case ItemType::coin:
        case ItemType::intensify: return {BagItemData{kind, amount}};
        case ItemType::skillDebris: return ShopStock::Shards(amount);
        default: return {};
    }
}

void DrawCardValue::ReserveMilestones() {
    // One draw of several cards can pass more than one milestone, so this catches up step by step.
    for (const int reached = GetCurRewardCount(Player().hadCardCount); reservedCount < reached; ++reservedCount) {
        const auto& row = Milestone(reservedCount);
        // The items are made once and serve both the grant and the display, so the player sees
        // what is paid.
        const std::vector<BagItemData> items = GetCardValue(row.rewardType, row.rewardValue);
        reservedItems.insert(reservedItems.end(), items.begin(), items.end());
        reservedGrants.push_back(PendingRewards::Add(items));
    }
}

void DrawCardValue::UpdateData() {
    // An older tween would go on driving the bar against the new one.
    moveTween.Kill();
    // The killed tween may be the one that was to take the blocker away.
    if (maskPanel) maskPanel->Close();

    // Picks up whatever has not been reserved yet, and adds nothing if the draw has already done
    // it.
    ReserveMilestones();
    lastHadCardCount = Player().hadCardCount;
    if (reservedGrants.empty()) {
        RefreshBar();
        return;
    }
    // The lists are emptied as they are taken, so no grant is collected a second time.
    for (const PendingReward& grant : std::exchange(reservedGrants, {})) grant.Collect();
    Celebrate(std::exchange(reservedItems, {}));
}

void DrawCardValue::Celebrate(std::vector<BagItemData> rewards) {
    // Shows the step as complete, such as 20/20, with the length left by the last RefreshBar.
    valueText->text = Format("{0}/{0}", curMaxCardCount);
    maskPanel = GI::UIMgr().Create("Prefabs/Panel/maskPanel");
    const RewardCallBack startOver{this, [this](const std::any&) {
                                       valueImage->fillAmount = 0;
                                       RefreshBar();
                                   }};
    moveTween = Tweens::FillAmount(valueImage, 1, moveTime).SetEase(Ease::Linear);
    moveTween.OnComplete(this, [this, rewards = std::move(rewards), startOver] {
        maskPanel->Close();
        Checkout::ShowRewards(rewards, startOver);
    });
}

void DrawCardValue::RefreshBar() {
    if (valueRewards.empty()) {
        valueImage->fillAmount = 0;
        valueText->text.clear();
        return;
    }
    const int drawn = Player().hadCardCount % valueRewards.back().getCard;
    // Always finds a row, because drawn is a remainder and thus below the last row's count. With
    // rows at 10, 30 and 50 and 80 draws, drawn is 30, the step runs from 30 to 50, and the text
    // reads 0/20.
    const auto next = std::ranges::find_if(valueRewards, [drawn](const auto& row) { return drawn < row.getCard; });
    const int stepStart = next == valueRewards.begin() ? 0 : std::prev(next)->getCard;
    curMaxCardCount = next->getCard - stepStart;
    valueText->text = Format("{0}/{1}", drawn - stepStart, curMaxCardCount);
    const float share = static_cast<float>(drawn - stepStart) / static_cast<float>(curMaxCardCount);
    moveTween = Tweens::FillAmount(valueImage, share, moveTime).SetEase(Ease::Linear);
}

void DrawCardValue::ClickShowValueRewardBtn() {
    // Indices start at zero, so the number of milestones reached is also the index of the next
    // one.
    if (!valueRewards.empty()) cardValueReward->SetData({Milestone(GetCurRewardCount(lastHadCardCount))});
}
