#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/rewards/BagItemData.h"

class Button;
class DrawCardValue;

// The card draw: one or ten random equipment cards for diamonds, or one for an advert. Every second ten-card draw holds
// a mythic card.
class ShopPanel_Item0 : public BaseComponent {
public:
    static constexpr int curTenCount = 10;

    // With `none` it rolls the rarity and counts as a draw.
    static BagItemData GetOneCard(EquipRarity rarity);

    Ref<DrawCardValue> drawCardValue;
    // A button's first child holds its texts: a price as child 1, the adverts left as child 2.
    Ref<Button> adBtn;
    Ref<Button> oneBtn;
    Ref<Button> tenBtn;
    Ref<Button> tipBtn;

private:
    void OnCreate() override;
    void UpdateFreeAD();
    void UpdateTypeCardCostValue();
    void UpdateLevel() { UpdateTypeCardCostValue(); }

    void ClickTipBtn();
    void ClickADBtn();
    void ClickOneBtn() { BuyCards(1); }
    void ClickTenBtn() { BuyCards(curTenCount); }

    void BuyCards(int count);
    void DrawFreeCard();
    void HandOver(const std::vector<BagItemData>& cards);
    static void Upload_Buy2(int count, ItemType currency, int cost);

    int oneCardCostValue = 0;
};
