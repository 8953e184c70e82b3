#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/rewards/BagItemData.h"

class Image;
class Label;

// One of the equipment cards that rise behind the shop.
class CardTweenItem : public Component {
public:
    struct Flight {
        Vec2 curPos;
        float maxHeight = 0;
        float speed = 0;
    };

    // `onTop` runs when the card has reached its greatest height.
    void SetData(const BagItemData& card, Flight newFlight, Handler<> onTop);
    void Move(float seconds);

    Ref<Image> equipBG;
    Ref<Image> lightImage;
    Ref<Image> equipIcon;
    Ref<Label> levelText;
    // A trail for each rarity.
    Ref<Node> tuoWei;

private:
    Flight flight;
    Handler<> recycle;
};
