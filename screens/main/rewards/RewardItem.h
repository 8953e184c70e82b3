#pragma once

#include "engine/core/Signal.h"
#include "game/widgets/ItemCell.h"

// One item of a reward pop-up. On collection coins and diamonds fly to their counters, and everything else to the bag.
class RewardItem : public ItemCell {
public:
    void StartItemTween(Handler<> done);

    float moveTime = 0.25f;

private:
    void FlyToCounter(const Ref<Node>& counter, const Ref<Node>& layer, Handler<> done);
    void FlyToBag(const Ref<Node>& layer, Handler<> done);
};
