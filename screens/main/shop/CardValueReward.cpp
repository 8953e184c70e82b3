/*
 * Fills the tooltip's fixed set of lines from a list of rewards and hides the whole tooltip on the
 * next press. Lines without a reward are switched off, and rewards beyond the last line are not
 * shown.
 */
#include "screens/main/shop/CardValueReward.h"

#include <algorithm>
#include <array>

#include "engine/input/Pointer.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(CardValueReward, Component, itemParent)
REGISTER_COMPONENT(ValueRewardItem, Component, extraSprite, iconImage, valueText)

void CardValueReward::SetData(const std::vector<EquipCtrl::ShopCardReward>& rows) {
    GetNode()->SetActive(true);
    for (int i = 0; i < itemParent->ChildCount(); ++i) {
        const Ref<Node> line = itemParent->Child(i);
        line->SetActive(i < std::ssize(rows));
        if (line->ActiveSelf()) line->Get<ValueRewardItem>()->SetData(rows[i].rewardType, rows[i].rewardValue);
    }
}

void CardValueReward::OnFrame() {
    if (Pointer::PressedThisFrame()) GetNode()->SetActive(false);
}

void ValueRewardItem::SetData(ItemType kind, int amount) {
    // The order must match extraSprite, because the position found here picks the icon:
    // skillDebris is at 1 and takes extraSprite[1].
    constexpr std::array kinds{ItemType::coin, ItemType::skillDebris, ItemType::intensify};
    const auto found = std::ranges::find(kinds, kind);
    if (found == kinds.end()) return;
    iconImage->sprite = extraSprite.at(found - kinds.begin());
    valueText->text = "x" + std::to_string(amount);
}
