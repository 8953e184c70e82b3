/*
 * Moves the tiles of three ground layers and slides the holders of monsters and roles into place.
 * SetMoveMonsters and SetMoveRoles come first, because they record where each holder rests. A
 * normal move starts the tiles and brings the monsters in from the right; a boss move leaves the
 * tiles alone and brings the roles in from the left. The resets stop the slides and put the
 * holders one tile away from rest.
 */
#include "game/battle/view/MoveBg.h"

#include "engine/scene/Registration.h"
#include "game/battle/view/MoveBgItem.h"
#include "game/data/monsters/MonsterConfigCtrl.h"

REGISTER_COMPONENT(MoveBg, Component, sprite_di, sprite_up0, sprite_up1, item_di, item_up0, item_up1)

void MoveBg::SetMoveMonsters(const Ref<Node>& holder) {
    monsterParent = holder;
    baseMonsterPos = holder->LocalPosition();
}

void MoveBg::SetMoveRoles(const Ref<Node>& backRow, const Ref<Node>& frontRow) {
    for (const Ref<Node>& holder : {backRow, frontRow}) {
        // A holder and its resting place share an index in the two lists, so they must grow
        // together.
        roleParents.push_back(holder);
        baseRolePoss.push_back(holder->LocalPosition());
    }
}

void MoveBg::SetMapLevelIndex(int bigLevel) {
    // Both numbers count from 1: a mapIndex of 3 reads entry 2 of each sprite list.
    const int land = MonsterConfigCtrl::Instance().monsterMapDatas.at(bigLevel - 1).mapIndex - 1;
    const Sprite& middle = sprite_up1.at(land);
    for (std::size_t i = 0; i < item_di.size(); ++i) {
        item_di[i]->SetImage(sprite_di.at(land), MoveBgItem::kStepSeconds);
        item_up0.at(i)->SetImage(sprite_up0.at(land), MoveBgItem::kStepSeconds);
        // A land may have no middle sprite; its tiles are then switched off.
        if (middle) item_up1.at(i)->SetImage(middle, MoveBgItem::kStepSeconds);
        item_up1.at(i)->GetNode()->SetActive(static_cast<bool>(middle));
    }
}

// The ground comes last.
std::vector<Ref<MoveBgItem>> MoveBg::AllTiles() const {
    std::vector<Ref<MoveBgItem>> tiles;
    for (const auto* layer : {&item_up0, &item_up1, &item_di}) tiles.insert(tiles.end(), layer->begin(), layer->end());
    return tiles;
}

Vec2 MoveBg::OneTile() const {
    return {item_di.at(0)->GetWidth(), 0};
}

void MoveBg::IsTimeToMove_Normal(Handler<> arrived) {
    // Only the last ground tile carries the handler, and it is the last to be started.
    for (const auto& tile : AllTiles()) tile->MoveToLeft(tile == item_di.back() ? arrived : nullptr);
    if (!monsterParent) return;
    // The monsters start a tile to the right and take the tile's own time at an even pace, to keep
    // step with the ground. With a width of 540 and a rest at 100, they start at 640.
    monsterParent->SetLocalPosition(baseMonsterPos + OneTile());
    moveMonsterTween = Tweens::LocalMove(monsterParent, baseMonsterPos, item_di.at(0)->GetTime()).SetEase(Ease::Linear);
}

void MoveBg::IsTimeToMove_Boss(Handler<> arrived, float seconds) {
    // The slide begins where the holders stand, so they are put a tile to the left first.
    ResetItemPos_Boss();
    roleSequence = Tweens::NewSequence(this);
    for (std::size_t i = 0; i < roleParents.size(); ++i) {
        // Inserting at 0 makes both rows walk in together.
        roleSequence.Insert(0, Tweens::LocalMove(roleParents[i], baseRolePoss[i], seconds));
    }
    roleSequence.OnComplete(std::move(arrived));
}

void MoveBg::ResetItemPos_Normal() {
    for (const auto& tile : AllTiles()) tile->ResetPos();
    // The slide is stopped before the holder is placed below, or it would go on moving it.
    moveMonsterTween.Kill();
    ResetItemPos_Boss();
    if (monsterParent) monsterParent->SetLocalPosition(baseMonsterPos + OneTile());
}

void MoveBg::ResetItemPos_Boss() {
    roleSequence.Kill();
    for (std::size_t i = 0; i < roleParents.size(); ++i) roleParents[i]->SetLocalPosition(baseRolePoss[i] - OneTile());
}
