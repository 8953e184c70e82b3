#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/BaseComponent.h"

class CardTweenItem;

// Lets samples of the card draw rise behind the shop, under its node's first child. They are only for show, and so take
// nothing from the game's random numbers.
class ShowCardBgTween : public BaseComponent {
public:
    Template equipTemplate;
    // Half the area's width and height.
    float maxWidth = 0;
    float maxHeight = 0;
    float maxSpeed = 150;
    int startItemCount = 10;
    // By rarity.
    std::vector<float> speeds{1.0f, 0.9f, 1.0f, 1.0f, 0.6f, 0.25f};
    std::vector<float> scales{0, 0, 0, 0.85f, 0.95f, 1.05f};

private:
    void OnCreate() override;
    void OnFrame() override;
    void ScheduleCard();
    Ref<CardTweenItem> LaunchCard();
    Ref<CardTweenItem> TakeIdleCard();
    void Recycle(const Ref<CardTweenItem>& card);

    std::deque<Ref<CardTweenItem>> cardTweenItemPool;
    std::vector<Ref<CardTweenItem>> itemList;
};
