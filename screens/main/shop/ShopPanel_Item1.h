#pragma once

#include <array>
#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/rewards/BagItemData.h"

class Button;
class Label;
class ShopItem;

// The timed shop: shards, forge stones, tickets and six pieces of equipment, each to be bought once. The offer is
// saved, and is renewed by the clock, for an advert, and on a new day.
class ShopPanel_Item1 : public BaseComponent {
public:
    // The weights of the offers' rarities.
    static constexpr std::array equipEquipRarityArray_Diamond{0.f, 0.f, 0.2f, 0.5f, 0.3f, 0.1f};
    static constexpr int skill_FreeCount = 20;
    static constexpr int skill_DiamondCount = 200;
    static constexpr int skillDiamond = 500;
    static constexpr int intensifyCount = 500;
    static constexpr int intensifyDiamond = 250;
    static constexpr int ticketsCount = 10;
    static constexpr int ticketsDiamond = 500;

    Ref<Label> updateItemText;
    Ref<Label> updateTimeText;
    Ref<Button> refreshBtn;
    std::vector<Ref<ShopItem>> shopItems;

private:
    void OnCreate() override;
    void OninitMuls();
    void CheckCanUpdateShopItem();
    void Oninit_ShopItem();
    // Fills the slots: with a new offer, or with the saved one.
    void UpdateShopItem(bool isRefresh);
    void ClickRefreshBtn();
    void RefreshForAdvert();

    static std::vector<int> SetShopItemStatu();
    std::vector<EquipPtr> GetNewShopEquipData() const;
    EquipRarity GetNewEquip() const;
    static int GetCostValue(const BagItemData& item);

    // The running sums of the weights.
    std::vector<float> equipEquipRarityList_Diamond;
};
