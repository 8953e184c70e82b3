#pragma once

#include <vector>

#include "game/data/rewards/BagItemData.h"

// The equipment that a shop can deal at the player's map, sorted into what can be mythic and what can be any other
// rarity.
class ShopStock {
public:
    // Of the equipment that exists only as mythic, the card draw deals rings and off-hands, and the timed shop none.
    static ShopStock OfCardDraw();
    static ShopStock OfTimedShop();

    // The first rarity whose running sum lies above the roll, or else `beyond`.
    static EquipRarity RarityAt(const std::vector<float>& sums, float roll, EquipRarity beyond);
    // Shards spread over a few skills of the owned heroes.
    static std::vector<BagItemData> Shards(int count);
    // What is granted for an item: the shards of a bundle, or else the item itself.
    static std::vector<BagItemData> Unpack(const BagItemData& item);

    // A mythic roll becomes legendary where nothing can be mythic.
    EquipRarity Settle(EquipRarity rolled) const;
    const std::vector<const EquipConfig*>& Candidates(EquipRarity settled) const;
    // One of the candidates, with freshly rolled effects.
    EquipPtr Deal(EquipRarity rolled) const;

private:
    explicit ShopStock(const std::vector<EquipPartType>& mythicOnlyParts);

    std::vector<const EquipConfig*> ordinary;
    std::vector<const EquipConfig*> mythic;
};
