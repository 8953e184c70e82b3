#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/equipment/EquipCtrl.h"

class Image;
class Label;

// The tooltip that tells what a draw milestone pays. A press anywhere hides it.
class CardValueReward : public Component {
public:
    void SetData(const std::vector<EquipCtrl::ShopCardReward>& rows);

    // Each child is a ValueRewardItem.
    Ref<Node> itemParent;

private:
    void OnFrame() override;
};

// A line of that tooltip.
class ValueRewardItem : public Component {
public:
    // A kind that no milestone pays changes nothing.
    void SetData(ItemType kind, int amount);

    // Coins, skill shards, forge stones.
    std::vector<Sprite> extraSprite;
    Ref<Image> iconImage;
    Ref<Label> valueText;
};
