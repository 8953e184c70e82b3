/*
 * Collects the day's bonuses and advert rewards, then spends diamonds on bag places, market offers
 * and cards. Each method checks its own conditions against the model and returns without a tap
 * when they fail, so all can be called on every round. The Outfitter makes room before items
 * arrive and judges whether an offer is an improvement.
 */
#include "tests/player/Shopper.h"

#include <fmt/core.h>

#include "game/data/equipment/EquipCtrl.h"
#include "screens/hero/bag/GetBagCountPanel.h"
#include "screens/main/quickbattle/QuickBattlePanel.h"
#include "screens/main/shop/ShopPanel_Item0.h"
#include "tests/player/Hands.h"
#include "tests/player/Outfitter.h"
#include "tests/player/Party.h"

namespace player {
namespace {

constexpr int kShopMap = 3;
constexpr int kBonusMap = 4;

// What he will sit through in a day: about a quarter of what is offered.
constexpr int kCoinAdverts = 4;
constexpr int kDiamondAdverts = 4;
constexpr int kQuickBattles = 3;

constexpr int kShardSlot = 0;
constexpr int kFirstEquipSlot = 3;
constexpr float kGainWorthBuying = 0.3f;
// He extends the bag when he has this many times the price.
constexpr int kComfortable = 2;

bool WorthBuying(const EquipData& equip) {
    const auto wearer = Outfitter::BestWearer(equip);
    // The empty case must come first, as the wearer is dereferenced next. Against a worn score of
    // 99, an offer needs 129: 30 / 100 = 0.3.
    return wearer && Outfitter::Gain(equip, *wearer) >= kGainWorthBuying &&
           Save().diamond >= EquipCtrl::Instance().GetShopEquipDiamond(equip.equipStrengthLevel, equip.equipRarity);
}

}  // namespace

void Shopper::TakeFreeBonuses() {
    for (const GameTimeType bonus : {GameTimeType::coin, GameTimeType::hp, GameTimeType::atk, GameTimeType::speed}) {
        if (Map() < kBonusMap || Local().hadBuffs.at(ToIndex(bonus)) != 0) continue;
        hands.Open("fight");
        hands.Press(fmt::format("{}Buff", EnumName(bonus)));
        hands.Press("GetBuffPanel/freeBtn");
    }
}

void Shopper::TakeQuickBattles() {
    if (Local().quickBattleCount >= std::min(kQuickBattles, QuickBattlePanel::DailyMaximum(Map()))) return;
    // Asking for as many places as the bag has forces a clear-out unless it is already empty.
    outfitter.MakeRoom(Model().GetMaxBagCount());
    hands.Open("fight");
    hands.Press("strikeBtn");
    hands.WatchAdvert("QuickBattlePanel/collectBtn");
    hands.ClearScreen();
}

void Shopper::WatchCurrencyAdverts() {
    if (Map() < kShopMap) return;
    // One advert of each sort per call; the daily limit is reached over several rounds.
    if (Local().freeADCoin < kCoinAdverts) {
        hands.Press("TopBar/coinBtn");
        hands.WatchAdvert("GetCoinPanel/getBtn");
    }
    if (Local().freeADDiamond < kDiamondAdverts) {
        hands.Press("TopBar/diamonBtn");
        hands.WatchAdvert("GetDiamondPanel/getBtn");
    }
}

void Shopper::ExtendBag() {
    // The price is looked up only if another extension can be bought. At a price of 50 he waits
    // for 100 diamonds.
    if (!Model().CanBayBagCount() ||
        Save().diamond < kComfortable * GetBagCountPanel::costDiamon.at(Save().buyBagCount))
        return;
    hands.Open("hero");
    // Slots count from 0, so in a bag of 30 this is slot30, the one behind the last real place.
    hands.Press(fmt::format("equipList/slot{}", Model().GetMaxBagCount()));
    hands.Press("GetBagCountPanel/getBtn");
}

void Shopper::VisitMarket() {
    if (Map() < kShopMap) return;
    const auto onSale = [](int slot) { return Local().shopItemStatus.at(slot) == 0; };
    if (Local().skillIsFree == 1 && onSale(kShardSlot)) Buy(kShardSlot);
    for (int offer = 0; offer < std::ssize(Local().shopEquipData); ++offer) {
        // Equipment follows the first three slots: offer 2 is in slot 5.
        if (!onSale(kFirstEquipSlot + offer) || !WorthBuying(*Local().shopEquipData[offer])) continue;
        Buy(kFirstEquipSlot + offer);
        // Worn at once, so that the next offer is measured against the new item and not the old
        // one.
        outfitter.WearUpgrades();
    }
}

void Shopper::Buy(int marketSlot) {
    hands.Open("shop");
    hands.Press("marketTab");
    hands.Press(fmt::format("TimedShop/slot{}/buyBtn", marketSlot));
}

void Shopper::DrawCards() {
    constexpr int kCards = ShopPanel_Item0::curTenCount;
    // Diamonds are checked before room is made, so the bag is not emptied for a draw he cannot
    // pay.
    if (Map() < kShopMap || Save().diamond < kCards * EquipCtrl::Instance().GetDiamondCostAndMuls().costValue) return;
    outfitter.MakeRoom(kCards + 1);
    hands.Open("shop");
    hands.Press("cardsTab");
    hands.Press("tenBtn");
}

}  // namespace player
