#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/rewards/BagItemData.h"

// Shows any reward or bag item in an ItemSlot: its icon, its amount or level, and for equipment its rarity.
class ItemCell : public Component {
public:
    // May be called again with an item of another kind.
    void SetData(const BagItemData& item);
    const BagItemData& Data() const { return bagItemData; }

    // By position: coin, diamond, experience, forge stones, (spare), tickets, a bundle of shards.
    std::vector<Sprite> extraSprite;
    Ref<Image> itemBGImage;
    Ref<Image> lightImage;
    Ref<Image> iconImage;
    Ref<Label> valueText;
    Vec2 normalIconSize{100, 100};

private:
    void ShowEquip(const EquipData& equip);
    void ShowStack(Sprite icon, long long count);
    void ShowSmallStack(Sprite icon, int count);

    BagItemData bagItemData;
    // The template's frame, for whatever is not equipment.
    Sprite plainFrame;
};
