/*
 * Presents one offer of the shop and carries out its sale. SetData stores the offer and draws it
 * by its kind, and a click then checks, pays, marks the slot, grants the goods, shows them and
 * reports the purchase, in that order. Whether the slot is sold is read from
 * Local().shopItemStatus under the slot number and not kept in the component, so the slot number
 * must be set before anything is drawn from it.
 */
#include "screens/main/shop/ShopItem.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/hero/equipment/EquipDisplay.h"
#include "screens/main/shop/Checkout.h"
#include "screens/main/shop/ShopStock.h"

using namespace ModelAccess;

REGISTER_COMPONENT(ShopItem, Component, skillSprite, ticketsSprite, intensifySprite, titleBg, titleText, equipBg,
                   lightImage, equipIcon, useLevelText, costText, costTypeImage, buyBtn, overImage, normalIconSize)

namespace {

constexpr Color kGoodsTitleColor = Color::Rgb(0xfdd835);
constexpr float kTitleMargin = 40;
constexpr float kTitleLineHeight = 20;
// A price makes room for the diamond beside it.
constexpr Vec2 kPricePosition{20, 5};
constexpr Vec2 kFreePosition{0, 5};

}  // namespace

void ShopItem::OnCreate() {
    buyBtn->onClick.Add(this, &ShopItem::ClickBuyBtn);
}

void ShopItem::SetData(const BagItemData& item, int price, int slot) {
    bagItemData = item;
    costValue = price;
    itemIndex = slot;
    switch (item.itemType) {
        case ItemType::equip: ShowEquip(*item.Equip()); break;
        case ItemType::intensify: ShowGoods(intensifySprite, "Forge"); break;
        case ItemType::tickets: ShowGoods(ticketsSprite, "Battle Ticket"); break;
        case ItemType::skillDebrisNum: ShowGoods(skillSprite, "skill shards"); break;
        default: break;
    }
    // The title doubles as the name in the upload, so it is read after the switch has set it.
    itemName = titleText->text;
    FitTitleBg();
    ShowSoldState();
    ShowPrice();
}

void ShopItem::ShowEquip(const EquipData& equip) {
    EquipDisplay::ShowPictures(equip, *equipBg, *lightImage, *equipIcon);
    EquipDisplay::ShowName(equip, *titleText);
    useLevelText->text = GameModel::ShowEquipLevel(equip);
}

void ShopItem::ShowGoods(Sprite icon, std::string name) {
    EquipDisplay::SetSprite(*equipBg, "woodKuang");
    lightImage->GetNode()->SetActive(false);
    equipIcon->sprite = icon;
    equipIcon->keepAspect = true;
    equipIcon->GetNode()->SetSize(normalIconSize);
    useLevelText->text = Format("x{0}", bagItemData.Count());
    titleText->text = std::move(name);
    titleText->color = kGoodsTitleColor;
}

void ShopItem::FitTitleBg() {
    titleText->wrap = false;
    // Without wrapping, the preferred height is that of a single line, which serves as the unit
    // below.
    const float oneLine = titleText->PreferredSize().y;
    titleText->wrap = true;
    // A wrapped height of 48 over a line of 24 gives 2 lines, and a background of 20 * 2 + 40 =
    // 80. Rounding evens out small differences in the measured heights.
    const float lines = std::round(titleText->PreferredSize().y / oneLine);
    titleBg->GetNode()->sizeDelta.y = kTitleLineHeight * lines + kTitleMargin;
}

void ShopItem::ShowPrice() {
    // A price of zero or less counts as free and hides the diamond.
    const bool free = costValue <= 0;
    costText->text = free ? "Free" : std::to_string(costValue);
    costText->GetNode()->SetLocalPosition(free ? kFreePosition : kPricePosition);
    costTypeImage->GetNode()->SetActive(!free);
}

void ShopItem::ShowSoldState() {
    buyBtn->GetNode()->SetActive(!Sold());
    overImage->GetNode()->SetActive(Sold());
}

bool ShopItem::Sold() const {
    // Any value but zero means sold.
    return Local().shopItemStatus.at(itemIndex) != 0;
}

void ShopItem::ClickBuyBtn() {
    // Only equipment takes up a place in the bag, so other goods skip this check.
    if (bagItemData.itemType == ItemType::equip && !Checkout::HasBagRoom(1)) return;
    // Sold comes first, so that a slot already sold raises no alert about missing diamonds.
    if (Sold() || !Checkout::Affords(costValue)) return;
    Checkout::Pay(costValue);
    // Has to be set before ShowSoldState, which reads it to swap the button for the mark.
    Local().shopItemStatus.at(itemIndex) = 1;
    ShowSoldState();

    // Unpacked once, so that the goods granted and the goods shown are the same.
    const std::vector<BagItemData> rewards = ShopStock::Unpack(bagItemData);
    GameModel::Instance().AddPlayerItem(rewards);
    Checkout::ShowRewards(rewards);
    // Comes last, so that the balances it reports include both the payment and the goods.
    UploadPurchase();
}

void ShopItem::UploadPurchase() const {
    const PlayerData& player = Player();
    GameModel::Instance().UploadData(
        "buy1", Format("buyItem_{0}|cost_diamond*{1}|tickets_{2}|intensify_{3}|coin_{4}|diamond_{5}|", itemName,
                       costValue, player.tickets, player.intensify, player.coin, player.diamond));
}
