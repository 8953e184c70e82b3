#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "framework/core/BaseComponent.h"
#include "game/data/GameEnums.h"

class MapMonsterItem;
class ScrollView;

// The map strip: the monsters of a map in a row, some to a page, marked as far as the party has come.
class GameMap : public BaseComponent {
public:
    // Empties the strip when another mode than its own has begun.
    void UpdateMap();
    void ClearSkeleton();
    void SetLevel(int bigLevel, int smallLevel, GameStatu mode);
    // Marks the stage being fought, counted from 0, and scrolls to its page.
    void SetLevelValue(int index);
    // Shows only the map's boss.
    void SetBossSkeleton(int bigLevel);
    // The player may leaf through the strip freely.
    void OnScrollRectMove() {}

    Ref<ScrollView> itemParent;
    std::vector<Ref<MapMonsterItem>> mapMonsterItems;
    float moveTime = 0.5f;
    // Stages to a page.
    int oneGroup = 4;

protected:
    void OnCreate() override;

private:
    float PagePosition(int page) const;
    void JumpToPage(int page);

    Tween moveTween;
    int curIndex = 0;
    GameStatu curMapStatu = GameStatu::onHookGame;
};
