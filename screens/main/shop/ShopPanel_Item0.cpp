/*
 * Sells equipment cards for diamonds, singly or in a batch, and gives out a limited number for
 * adverts. Both ways draw with GetOneCard and end in HandOver, which grants the cards, reserves
 * the milestones they reach and opens the pop-up. The milestone bar moves on only when the player
 * has collected. Drawing is what raises hadCardCount, so the cards must exist before HandOver
 * looks at the milestones.
 */
#include "screens/main/shop/ShopPanel_Item0.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/adverts/MyUtility.h"
#include "screens/main/shop/Checkout.h"
#include "screens/main/shop/DrawCardValue.h"
#include "screens/main/shop/ShopStock.h"

using namespace ModelAccess;

REGISTER_COMPONENT(ShopPanel_Item0, BaseComponent, drawCardValue, adBtn, oneBtn, tenBtn, tipBtn)

namespace {

constexpr int kPriceText = 1;
constexpr int kAdvertsLeftText = 2;

// The labels sit two levels down, under the button's first child.
std::string& TextOn(const Button& button, int position) {
    return button.GetNode()->Child(0)->Child(position)->Get<Label>()->text;
}

// Ten-card draws take turns: a plain one, then one that ends in a mythic card unless it holds one already.
void ApplyGuarantee(std::vector<BagItemData>& cards) {
    const bool guaranteed = Local().diamond10Count == 1;
    // The turn passes on even when the cards hold a mythic already and nothing is replaced.
    Local().diamond10Count = guaranteed ? 0 : 1;
    const auto isMythic = [](const BagItemData& card) { return card.Equip()->equipRarity == EquipRarity::mythic; };
    if (guaranteed && std::ranges::none_of(cards, isMythic)) {
        // Replaces the last card, so the number of cards stays the same. Asking for a fixed rarity
        // does not raise hadCardCount, so the swap is not counted as another draw.
        cards.back() = ShopPanel_Item0::GetOneCard(EquipRarity::mythic);
    }
}

}  // namespace

void ShopPanel_Item0::OnCreate() {
    adBtn->onClick.Add(this, &ShopPanel_Item0::ClickADBtn);
    oneBtn->onClick.Add(this, &ShopPanel_Item0::ClickOneBtn);
    tenBtn->onClick.Add(this, &ShopPanel_Item0::ClickTenBtn);
    tipBtn->onClick.Add(this, &ShopPanel_Item0::ClickTipBtn);
    AddEvent<PassLevelEvent>(this, &ShopPanel_Item0::UpdateLevel);
    UpdateFreeAD();
    UpdateTypeCardCostValue();
}

void ShopPanel_Item0::UpdateFreeAD() {
    // Counts down from the maximum, and at zero the button disappears.
    const int left = StaticData::maxShopFreeCardADCount - Local().shopFreeCardADCount;
    TextOn(*adBtn, kAdvertsLeftText) = Format("({0}/{1})", left, StaticData::maxShopFreeCardADCount);
    adBtn->GetNode()->SetActive(left > 0);
}

void ShopPanel_Item0::UpdateTypeCardCostValue() {
    oneCardCostValue = EquipCtrl::Instance().GetDiamondCostAndMuls().costValue;
    TextOn(*oneBtn, kPriceText) = std::to_string(oneCardCostValue);
    TextOn(*tenBtn, kPriceText) = std::to_string(oneCardCostValue * curTenCount);
}

void ShopPanel_Item0::ClickTipBtn() {
    GI::UIMgr().Create("Prefabs/Panel/ShowCardProbabilityPanel", ItemType::diamond, PanelMaskMode::ClickDisappear);
}

void ShopPanel_Item0::ClickADBtn() {
    // Asked before the advert, so that nobody watches one for a card that has no place.
    if (!Checkout::HasBagRoom(1)) return;
    MyUtility::OpenRewardAD([page = Ref<ShopPanel_Item0>(this)](bool isSucc) {
        // The answer comes later, when the page may be gone, so the page is tested along with the
        // result.
        if (isSucc && page) page->DrawFreeCard();
    });
}

void ShopPanel_Item0::DrawFreeCard() {
    // Counted only after a completed advert, and before UpdateFreeAD, which shows the new
    // remainder.
    ++Local().shopFreeCardADCount;
    Checkout::PlayClick();
    HandOver({GetOneCard(EquipRarity::none)});
    UpdateFreeAD();
}

void ShopPanel_Item0::BuyCards(int count) {
    const int price = oneCardCostValue * count;
    // Both checks cover the whole batch, so either all cards are bought or none, and nothing is
    // charged when one of them fails.
    if (!Checkout::HasBagRoom(count) || !Checkout::Affords(price)) return;
    Checkout::Pay(price);

    std::vector<BagItemData> cards(count);
    std::ranges::generate(cards, [] { return GetOneCard(EquipRarity::none); });
    // Needs the finished batch, as it looks for a mythic among all the cards. Single draws neither
    // use nor advance the turn.
    if (count == curTenCount) ApplyGuarantee(cards);
    // Follows Pay, so the diamonds reported are those left after the price.
    Upload_Buy2(count, ItemType::diamond, price);
    HandOver(cards);
}

void ShopPanel_Item0::HandOver(const std::vector<BagItemData>& cards) {
    GameModel::Instance().AddPlayerItem(cards);
    // Done before the pop-up opens, so the milestones are already reserved while the player is
    // still looking at the cards.
    drawCardValue->ReserveMilestones();
    Checkout::ShowRewards(cards, {drawCardValue.Get(), &DrawCardValue::UpdateData});
}

BagItemData ShopPanel_Item0::GetOneCard(EquipRarity rarity) {
    // Here none stands for a rarity left to chance. Only such draws count towards the milestones.
    if (rarity == EquipRarity::none) {
        const std::vector<float> sums = EquipCtrl::Instance().GetDiamondCostAndMuls().addMuls;
        rarity = ShopStock::RarityAt(sums, Random::Value(), EquipRarity::ordinary);
        ++Player().hadCardCount;
    }
    return {ItemType::equip, ShopStock::OfCardDraw().Deal(rarity)};
}

void ShopPanel_Item0::Upload_Buy2(int count, ItemType currency, int cost) {
    GameModel::Instance().UploadData("buy2", Format("getNum_{0}|type_{1}|costValue_{2}|coin_{3}|diamond_{4}|", count,
                                                    currency, cost, Player().coin, Player().diamond));
}
