#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"
#include "game/data/rewards/BagItemData.h"

class ScrollView;

// The grid of a reward pop-up, beside its scroll view. It pops the items in one after the other, and sends them flying
// in the same order. With nothing to show, either is over at once.
class RewardScrollView : public BaseComponent {
public:
    void ShowItems(std::vector<BagItemData> items, Handler<> showOver);
    void CloseItems(Handler<> done);

    Template itemTemplate;
    float itemH = 170;
    float scaleTime = 0.125f;
    // However many items there are, the last one starts within this time.
    float maxShowTime = 0.5f;
    float maxCloseTime = 0.5f;

private:
    Ref<ScrollView> View() const;
    int Count() const { return static_cast<int>(bagItemDatas.size()); }
    int Rows() const;
    void PopIn(const Ref<Node>& item, Handler<> done) const;
    // Keeps up with the items, once `headStart` of them have had their turn.
    void ScrollAlong(float secondsPerItem, int headStart);

    std::vector<BagItemData> bagItemDatas;
    std::vector<Ref<Node>> itemObjs;
    float waitTime_Show = 0.1f;
    float waitTime_Close = 0.1f;
    int itemsInFlight = 0;
};
