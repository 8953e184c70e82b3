#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/core/SceneSingleton.h"
#include "game/model/ScreenInterfaces.h"

// The picture of one kind of flying reward.
struct itemTypeToSprite : Component {
    ItemType itemType = ItemType::none;
    Sprite itemSprite;
};

// The pool of flying reward icons: ten burst out where coins or diamonds were won and fly to their counter.
class GenCoinPool : public SceneSingleton<GenCoinPool>, public IGenCoinPool {
public:
    void GenTween(ItemType itemType, int showPanelIndex, Vec2 genPos, Vec2 targetPos, const Ref<Node>& parent,
                  Handler<> overCallBack) override;
    Ref<Node> GetNewCoin(ItemType itemType, const Ref<Node>& parent);
    void RecyleItem(const Ref<Node>& icon);

    Template imageTemplate;
    std::vector<Ref<itemTypeToSprite>> itemTypeToSprites;

private:
    void OnCreate() override;
    void Oninit();
    Routine AddMoneyTween1(ItemType itemType, int showPanelIndex, Vec2 genPos, Vec2 targetPos, Ref<Node> parent,
                           Handler<> overCallBack);

    std::deque<Ref<Node>> coinPool;
};
