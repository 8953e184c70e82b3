/*
 * Lays the rewards out in a grid of four columns and starts them one by one on timers, first to
 * pop in and later to fly off. The delay per item is a fixed total divided by the count, so a long
 * list runs faster instead of longer. ShowItems has to come first, because CloseItems works on the
 * cells and the count that it left behind.
 */
#include "screens/main/rewards/RewardScrollView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "screens/main/rewards/RewardItem.h"

REGISTER_COMPONENT(RewardScrollView, BaseComponent, itemTemplate, itemH, scaleTime, maxShowTime, maxCloseTime)

namespace {

constexpr int kColumns = 4;
constexpr int kVisibleRows = 4;
constexpr float kContentMargin = 25;
constexpr float kPopScale = 0.3f;

}  // namespace

Ref<ScrollView> RewardScrollView::View() const {
    return GetNode()->Get<ScrollView>();
}

int RewardScrollView::Rows() const {
    // Rounds up: 5 items give (5 + 3) / 4 = 2 rows.
    return (Count() + kColumns - 1) / kColumns;
}

void RewardScrollView::ShowItems(std::vector<BagItemData> items, Handler<> showOver) {
    bagItemDatas = std::move(items);
    // Leaving here also keeps the division by Count() below from meeting a zero.
    if (bagItemDatas.empty()) {
        showOver();
        return;
    }
    const Ref<Node> content = View()->content;
    for (const BagItemData& item : bagItemDatas) {
        const Ref<Node> cell = itemTemplate.Instantiate(content);
        cell->Get<RewardItem>()->SetData(item);
        cell->SetActive(false);
        itemObjs.push_back(cell);
    }
    content->sizeDelta.y = itemH * static_cast<float>(Rows()) + kContentMargin;

    waitTime_Show = maxShowTime / static_cast<float>(Count());
    // The first three rows need no scrolling. With 20 items in 0.5 s each waits 0.025 s, so the
    // scroll starts after 12 * 0.025 = 0.3 s and lasts 8 * 0.025 = 0.2 s.
    ScrollAlong(waitTime_Show, (kVisibleRows - 1) * kColumns);
    for (float turn = 0; const Ref<Node>& item : itemObjs) {
        // The last cell starts last and all pops take equally long, so its end is the end of the
        // show.
        const Handler<> done = item == itemObjs.back() ? showOver : nullptr;
        StartOnceTimer([this, item, done] { PopIn(item, done); }, waitTime_Show * turn++);
    }
}

void RewardScrollView::PopIn(const Ref<Node>& item, Handler<> done) const {
    item->SetScale(kPopScale);
    item->SetActive(true);
    Tweens::Scale(item, 1.0f, scaleTime).SetEase(Ease::OutBounce).OnComplete(std::move(done));
}

void RewardScrollView::CloseItems(Handler<> done) {
    if (bagItemDatas.empty()) {
        done();
        return;
    }
    View()->SetVerticalPosition(1);
    // The grid would otherwise go on placing the cells that are about to fly on their own.
    View()->content->Get<Grid>()->SetEnabled(false);

    waitTime_Close = maxCloseTime / static_cast<float>(Count());
    ScrollAlong(waitTime_Close, kColumns);
    itemsInFlight = Count();
    const Handler<> landed{this, [this, done = std::move(done)] {
                               // Counting the landings makes the order in which the flights end
                               // irrelevant.
                               if (--itemsInFlight == 0) done();
                           }};
    for (float turn = 0; const Ref<Node>& item : itemObjs) {
        StartOnceTimer([item, landed] { item->Get<RewardItem>()->StartItemTween(landed); }, waitTime_Close * turn++);
    }
}

void RewardScrollView::ScrollAlong(float secondsPerItem, int headStart) {
    // Past this line there are at least 17 items, so the count always exceeds either head start.
    if (Rows() <= kVisibleRows) return;
    const float seconds = secondsPerItem * static_cast<float>(Count() - headStart);
    const auto scroll = [view = View(), seconds] {
        Tweens::Value(view, view->NormalizedPosition().y, 0, seconds, [view](float y) {
            view->SetVerticalPosition(y);
        }).SetEase(Ease::Linear);
    };
    StartOnceTimer(scroll, secondsPerItem * static_cast<float>(headStart));
}
