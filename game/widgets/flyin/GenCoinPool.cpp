/*
 * Sends ten icons from one spot to a counter and reuses those that have arrived. GenTween starts a
 * routine owned by the parent node; at each step it takes an icon from GetNewCoin, places it and
 * starts its CoinFly, then pauses. On arrival CoinFly hands the icon to RecyleItem, which queues
 * it for the next burst.
 */
#include "game/widgets/flyin/GenCoinPool.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "game/model/GameModel.h"
#include "game/widgets/flyin/CoinFly.h"

REGISTER_COMPONENT(itemTypeToSprite, Component, itemType, itemSprite)
REGISTER_COMPONENT(GenCoinPool, BaseComponent, imageTemplate, itemTypeToSprites)

namespace {

constexpr int kIconCount = 10;
constexpr float kScatter = 150;
constexpr float kPause = 0.05f;

float Scatter() {
    // A draw from 0 to 300 less 150 gives an offset between -150 and 150.
    return Random::Cosmetic().Range(0.0f, 2 * kScatter) - kScatter;
}

}  // namespace

void GenCoinPool::OnCreate() {
    SceneSingleton::OnCreate();
    // Registers only the accepted singleton, so that a duplicate does not overwrite the pointer in
    // GameModel.
    if (IsInstance()) Oninit();
}

void GenCoinPool::Oninit() {
    GameModel::Instance().genCoinPool = this;
}

void GenCoinPool::GenTween(ItemType itemType, int showPanelIndex, Vec2 genPos, Vec2 targetPos, const Ref<Node>& parent,
                           Handler<> overCallBack) {
    StartRoutine(AddMoneyTween1(itemType, showPanelIndex, genPos, targetPos, parent, std::move(overCallBack)))
        .OwnedBy(parent);
}

// The parent and the callback are taken by value because the coroutine outlives the call that
// starts it, and references could dangle across its waits.
Routine GenCoinPool::AddMoneyTween1(ItemType itemType, int showPanelIndex, Vec2 genPos, Vec2 targetPos,
                                    Ref<Node> parent, Handler<> overCallBack) {
    for (int i = 0; i < kIconCount; ++i) {
        const Ref<Node> icon = GetNewCoin(itemType, parent);
        icon->SetPosition(genPos);
        // Read after SetPosition, which turns the world start into the parent's local space, where
        // the first leg is measured.
        const Vec2 burst = icon->LocalPosition() + Vec2{Scatter(), Scatter()};
        const bool last = i + 1 == kIconCount;
        // Only the tenth icon carries the callback, so one burst reports once. It starts about
        // 0.45 seconds after the first and, with equal flight times, lands last.
        icon->Get<CoinFly>()->StartTween1(showPanelIndex, burst, targetPos, last ? overCallBack : nullptr);
        co_await WaitSeconds{kPause};
    }
}

Ref<Node> GenCoinPool::GetNewCoin(ItemType itemType, const Ref<Node>& parent) {
    Ref<Node> icon;
    if (coinPool.empty()) {
        icon = imageTemplate.Instantiate(parent);
    } else {
        icon = coinPool.front();
        coinPool.pop_front();
        icon->SetActive(true);
        icon->SetParent(parent);
    }
    const auto pair = std::ranges::find(itemTypeToSprites, itemType, [](const auto& entry) { return entry->itemType; });
    // A type without an entry leaves the icon's sprite as it is.
    if (pair != itemTypeToSprites.end()) icon->Get<Image>()->sprite = (*pair)->itemSprite;
    icon->Get<CoinFly>()->SetRecyleCallBack({this, &GenCoinPool::RecyleItem});
    return icon;
}

void GenCoinPool::RecyleItem(const Ref<Node>& icon) {
    icon->SetActive(false);
    // Waiting icons hang under the pool, not under the panel they flew over.
    icon->SetParent(GetNode());
    coinPool.push_back(icon);
}
