/*
 * Keeps sample cards moving up behind the shop. OnCreate launches a first batch with a head start
 * and begins a chain of timers, each of which launches one card and sets the next timer. A card in
 * flight is in itemList, where OnFrame moves it. When it arrives, its handler moves it to
 * cardTweenItemPool, from which LaunchCard takes it again.
 */
#include "screens/main/shop/ShowCardBgTween.h"

#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "game/data/equipment/EquipCtrl.h"
#include "game/model/ModelAccess.h"
#include "screens/main/shop/CardTweenItem.h"
#include "screens/main/shop/ShopStock.h"

REGISTER_COMPONENT(ShowCardBgTween, BaseComponent, equipTemplate, maxWidth, maxHeight, maxSpeed, startItemCount, speeds,
                   scales)

namespace {

// In seconds: how far the first cards have travelled already, and the pause between two later ones.
constexpr float kLeastHeadStart = 1;
constexpr float kMostHeadStart = 4;
constexpr float kLeastPause = 0.8f;
constexpr float kMostPause = 1.6f;

// The cards rise behind the other pages too, and gathering the stock for each would take as long as a whole frame.
const ShopStock& CurrentStock() {
    static std::map<int, ShopStock> byMap;
    const int map = ModelAccess::Player().curChallengeBigLevel;
    // The check comes first because the argument of emplace would gather a stock even for a known
    // map. Entries are never erased, so the returned reference stays valid.
    if (!byMap.contains(map)) byMap.emplace(map, ShopStock::OfCardDraw());
    return byMap.at(map);
}

// What a draw could give, without its effects.
EquipPtr SampleCard() {
    RandomGenerator& random = Random::Cosmetic();
    const ShopStock& stock = CurrentStock();
    const std::vector<float> sums = EquipCtrl::Instance().GetDiamondCostAndMuls().addMuls;

    auto equip = std::make_shared<EquipData>();
    equip->equipRarity = stock.Settle(ShopStock::RarityAt(sums, random.Value(), EquipRarity::ordinary));
    const auto& candidates = stock.Candidates(equip->equipRarity);
    static_cast<EquipKind&>(*equip) = *candidates.at(random.Range(0, static_cast<int>(candidates.size())));
    return equip;
}

}  // namespace

void ShowCardBgTween::OnCreate() {
    for (int i = 0; i < startItemCount; ++i) {
        LaunchCard()->Move(Random::Cosmetic().Range(kLeastHeadStart, kMostHeadStart));
    }
    ScheduleCard();
}

void ShowCardBgTween::OnFrame() {
    // A copy, because a card that arrives leaves the list.
    for (const Ref<CardTweenItem>& card : std::vector(itemList)) card->Move(Clock::Delta());
}

// One call from OnCreate starts the chain; a second would run another beside it and double the
// rate of new cards.
void ShowCardBgTween::ScheduleCard() {
    const auto next = [this] {
        LaunchCard();
        ScheduleCard();
    };
    StartOnceTimer(next, Random::Cosmetic().Range(kLeastPause, kMostPause));
}

Ref<CardTweenItem> ShowCardBgTween::LaunchCard() {
    const EquipPtr equip = SampleCard();
    const std::size_t rarity = ToIndex(equip->equipRarity);
    // With the default values, index 4 moves at 150 * 0.6 = 90 and index 5 at 150 * 0.25 = 37.5.
    const CardTweenItem::Flight flight{.curPos = {Random::Cosmetic().Range(-maxWidth, maxWidth), -maxHeight},
                                       .maxHeight = maxHeight,
                                       .speed = maxSpeed * speeds.at(rarity)};

    const Ref<CardTweenItem> card = TakeIdleCard();
    card->GetNode()->SetActive(true);
    card->GetNode()->SetParent(GetNode()->Child(0));
    // The default scale is 0 for indexes 0 to 2, so those cards travel unseen.
    card->GetNode()->SetScale(scales.at(rarity));
    card->SetData({ItemType::equip, equip}, flight, {this, [this, card] { Recycle(card); }});
    itemList.push_back(card);
    return card;
}

Ref<CardTweenItem> ShowCardBgTween::TakeIdleCard() {
    // A new card is made only when none is idle, so their number grows no further than the most
    // that were in flight together.
    if (cardTweenItemPool.empty()) return equipTemplate.Instantiate<CardTweenItem>(GetNode());
    const Ref<CardTweenItem> card = cardTweenItemPool.front();
    cardTweenItemPool.pop_front();
    return card;
}

void ShowCardBgTween::Recycle(const Ref<CardTweenItem>& card) {
    // `card` must not refer to an element of itemList, which the erase would overwrite or destroy;
    // the arrival handler passes its own copy.
    std::erase(itemList, card);
    card->GetNode()->SetActive(false);
    cardTweenItemPool.push_back(card);
}
