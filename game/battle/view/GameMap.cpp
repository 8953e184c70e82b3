/*
 * Fills the strip's stages with monsters and moves it from page to page. SetLevel and
 * SetBossSkeleton fill it, note the mode and jump to a page; SetLevelValue marks the progress and
 * glides on when the stage lies on another page. curMapStatu is the mode the strip was filled for,
 * and a GameStatuEvent with another mode in force clears it.
 */
#include "game/battle/view/GameMap.h"

#include "engine/scene/Registration.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/view/MapMonsterItem.h"
#include "game/data/GameEvents.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(GameMap, BaseComponent, itemParent, mapMonsterItems, moveTime, oneGroup)

void GameMap::OnCreate() {
    AddEvent<GameStatuEvent>(this, &GameMap::UpdateMap);
    itemParent->onValueChanged.Add(this, &GameMap::OnScrollRectMove);
}

void GameMap::UpdateMap() {
    if (GameModel::Instance().gameStatu != curMapStatu) ClearSkeleton();
}

void GameMap::ClearSkeleton() {
    for (const auto& stage : mapMonsterItems) {
        stage->ClearSkeleton();
        stage->ShowCurPos(false);
    }
    moveTween.Kill();
    itemParent->SetHorizontalPosition(1);
}

float GameMap::PagePosition(int page) const {
    // The first page is at 0 and the last at 1, so page 2 of 5 is at 0.5. The content needs at
    // least two pages, or the divisor is zero.
    return static_cast<float>(page) / static_cast<float>(itemParent->content->ChildCount() - 1);
}

void GameMap::JumpToPage(int page) {
    curIndex = page;
    itemParent->SetHorizontalPosition(PagePosition(page));
}

void GameMap::SetLevel(int bigLevel, int smallLevel, GameStatu mode) {
    curMapStatu = mode;
    // Small levels count from 1: with four to a page, level 4 is on page 0 and level 5 on page 1.
    JumpToPage((smallLevel - 1) / oneGroup);
    const auto& monsters = MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(bigLevel);
    // The map must have a monster for each stage of the strip, since at() throws past the end.
    for (std::size_t i = 0; i < mapMonsterItems.size(); ++i) mapMonsterItems[i]->SetSkeleton(&monsters.at(i));
}

void GameMap::SetLevelValue(int index) {
    for (int i = 0; i < std::ssize(mapMonsterItems); ++i) {
        mapMonsterItems[i]->ShowCurPos(i <= index);
        mapMonsterItems[i]->SetInFight(i == index);
        // At index 2, stages 0 and 1 are dead and stage 2 is in the fight.
        if (i < index) mapMonsterItems[i]->SetDie();
    }
    moveTween.Kill();
    const int page = index / oneGroup;
    if (page == curIndex) return;
    // curIndex changes only on arrival, so if the glide is cut short, another call for the same
    // page sets out again from where the strip stands.
    moveTween = Tweens::Value(this, itemParent->NormalizedPosition().x, PagePosition(page), moveTime,
                              [this](float position) { itemParent->SetHorizontalPosition(position); })
                    .SetEase(Ease::Linear)
                    .OnComplete(this, [this, page] { curIndex = page; });
}

void GameMap::SetBossSkeleton(int bigLevel) {
    curMapStatu = GameStatu::bossGame;
    JumpToPage(itemParent->content->ChildCount() - 1);
    const MonsterConfig& boss = MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(bigLevel).back();
    for (const auto& stage : mapMonsterItems) {
        const bool isBoss = stage == mapMonsterItems.back();
        stage->SetSkeleton(isBoss ? &boss : nullptr);
        stage->SetInFight(isBoss);
    }
    mapMonsterItems.back()->ShowCurPos(true);
}
