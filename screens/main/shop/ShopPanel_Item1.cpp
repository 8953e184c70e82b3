/*
 * Fills the slots of the timed shop from an offer kept in the local data. OnCreate connects the
 * button, the event and the clock, prepares the rarity sums, and then shows the saved offer or
 * deals a new one. ShopUpdateEvent and a finished advert both lead to UpdateShopItem(true), which
 * replaces the offer and the slot states before it redraws. The free-shards flag decides both the
 * amount and the price of the first slot.
 */
#include "screens/main/shop/ShopPanel_Item1.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/data/GameEvents.h"
#include "game/data/StaticData.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/adverts/MyUtility.h"
#include "screens/main/shop/ShopItem.h"
#include "screens/main/shop/ShopStock.h"

using namespace ModelAccess;

REGISTER_COMPONENT(ShopPanel_Item1, BaseComponent, updateItemText, updateTimeText, refreshBtn, shopItems)

namespace {

constexpr int kEquipOffers = 6;

}  // namespace

void ShopPanel_Item1::OnCreate() {
    refreshBtn->onClick.Add(this, &ShopPanel_Item1::ClickRefreshBtn);
    AddEvent<ShopUpdateEvent>([this] { UpdateShopItem(true); });
    const auto showTime = [this](int seconds) { updateTimeText->text = GameModel::GetTime_Hour(seconds); };
    GameModel::Instance().useTimeCtrl->AddCallBack(GameTimeType::shop, {this, showTime});
    // Must run before Oninit_ShopItem, which may deal at once: without the sums, RarityAt would
    // find nothing and return mythic for every piece.
    OninitMuls();
    CheckCanUpdateShopItem();
    Oninit_ShopItem();
}

void ShopPanel_Item1::OninitMuls() {
    std::vector<float> weights(equipEquipRarityArray_Diamond.begin(), equipEquipRarityArray_Diamond.end());
    equipEquipRarityList_Diamond = EquipCtrl::GetProbability(weights);
}

void ShopPanel_Item1::CheckCanUpdateShopItem() {
    const int used = Local().shopFreeRefreshADCount;
    const bool anyLeft = used < StaticData::maxShopFreeRefreshADCount;
    updateItemText->text = Format("({0}/{1})", used, StaticData::maxShopFreeRefreshADCount);
    updateItemText->GetNode()->SetActive(anyLeft);
    refreshBtn->GetNode()->SetActive(anyLeft);
}

void ShopPanel_Item1::Oninit_ShopItem() {
    // A saved offer is also short of a piece when that piece has left the equipment table.
    UpdateShopItem(std::ssize(Local().shopEquipData) < kEquipOffers);
}

void ShopPanel_Item1::UpdateShopItem(bool isRefresh) {
    LocalData& local = Local();
    if (isRefresh) {
        // Only the day's first offer has the free shards.
        if (!local.shopEquipData.empty()) local.skillIsFree = 0;
        local.shopItemStatus = SetShopItemStatu();
        // Refilled only after the flag above is settled, since an empty list is what marks a day's
        // first offer.
        local.shopEquipData = GetNewShopEquipData();
    }

    // Three fixed goods and six pieces make nine entries, in slot order. maxShopItemCount must not
    // exceed nine or the number of shopItems, or at() throws.
    std::vector<BagItemData> items{
        {ItemType::skillDebrisNum, local.skillIsFree == 1 ? skill_FreeCount : skill_DiamondCount},
        {ItemType::intensify, intensifyCount},
        {ItemType::tickets, ticketsCount},
    };
    for (const EquipPtr& equip : local.shopEquipData) items.push_back({ItemType::equip, equip});
    for (int slot = 0; slot < StaticData::maxShopItemCount; ++slot) {
        shopItems.at(slot)->SetData(items.at(slot), GetCostValue(items.at(slot)), slot);
    }
}

std::vector<int> ShopPanel_Item1::SetShopItemStatu() {
    return std::vector<int>(StaticData::maxShopItemCount, 0);
}

std::vector<EquipPtr> ShopPanel_Item1::GetNewShopEquipData() const {
    const ShopStock stock = ShopStock::OfTimedShop();
    // The stock is gathered once for all six, and each deal is independent, so the same piece can
    // come up twice.
    std::vector<EquipPtr> offers(kEquipOffers);
    std::ranges::generate(offers, [&] { return stock.Deal(GetNewEquip()); });
    return offers;
}

EquipRarity ShopPanel_Item1::GetNewEquip() const {
    return ShopStock::RarityAt(equipEquipRarityList_Diamond, Random::Value(), EquipRarity::mythic);
}

int ShopPanel_Item1::GetCostValue(const BagItemData& item) {
    switch (item.itemType) {
        case ItemType::equip:
            return EquipCtrl::Instance().GetShopEquipDiamond(item.Equip()->equipStrengthLevel,
                                                             item.Equip()->equipRarity);
        case ItemType::intensify: return intensifyDiamond;
        case ItemType::tickets: return ticketsDiamond;
        case ItemType::skillDebrisNum: return Local().skillIsFree == 1 ? 0 : skillDiamond;
        default: return 0;
    }
}

void ShopPanel_Item1::ClickRefreshBtn() {
    // An advert that fails, or that ends when the page is gone, uses up no refresh and changes no
    // offer.
    MyUtility::OpenRewardAD([page = Ref<ShopPanel_Item1>(this)](bool isSucc) {
        if (isSucc && page) page->RefreshForAdvert();
    });
}

void ShopPanel_Item1::RefreshForAdvert() {
    // Raised before CheckCanUpdateShopItem and the upload read it, so that the last permitted
    // advert hides the button at once.
    ++Local().shopFreeRefreshADCount;
    Local().shopItemNextTime = StaticData::shopItemNextTime;
    UpdateShopItem(true);
    CheckCanUpdateShopItem();
    GameModel::Instance().useTimeCtrl->InvokeType(GameTimeType::shop);
    GameModel::Instance().ADUpload("adshopitem", Local().shopFreeRefreshADCount);
}
