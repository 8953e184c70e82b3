/*
 * Shows one map as a list row and takes the payment for entering it. SetData unpacks the entry,
 * keeps its two callbacks and leaves the drawing to UpdateData, which reads the tables and the
 * player's state afresh, because a row is reused for other maps. A click goes through the lock
 * check and the payment before clickCallBack tells the panel. Mind the two ways of counting:
 * levelIndex starts at 0 and MapNumber() at 1, and the calls here take one or the other.
 */
#include "screens/main/maps/SelectMapLevelItem.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/TextFormat.h"
#include "game/battle/unit/RoleSkeletonCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "screens/main/maps/SelectMapPanel.h"

using namespace ModelAccess;

REGISTER_COMPONENT(SelectMapLevelItem, BaseListViewItem, bg, levelNumText, levelNameText, scoreText, startBtn,
                   ticketsText, mapEquipItem, equipParent, skeletonCtrl, landImage, landSprites, unlockImage,
                   levelUnlockText)

namespace {

constexpr int kDropsInLine = 6;
constexpr int kDropLineHeight = 82;

// The values are child positions under startBtn, so their order must match the scene's.
enum StartLook { kFree, kTickets };

}  // namespace

bool SelectMapLevelItem::IsPassed(int mapIndex) {
    // The index counts from 0 and the level from 1. At level 5, indexes 0 to 3 are passed, and
    // index 4, the fifth map, is not.
    return mapIndex + 1 < Player().curChallengeBigLevel;
}

bool SelectMapLevelItem::CompareTwoEquip(const Drop& a, const Drop& b) {
    // Strictly greater, so two equal drops give false both ways, as sorting requires.
    return std::tie(a.equipRarity, a.equipLevel) > std::tie(b.equipRarity, b.equipLevel);
}

void SelectMapLevelItem::OnCreate() {
    startBtn->onClick.Add(this, &SelectMapLevelItem::ClickStartBtn);
}

void SelectMapLevelItem::SetData(const std::any& data) {
    const auto& map = std::any_cast<const SelectMapPanel::MapStruct&>(data);
    levelIndex = map.index;
    clickCallBack = map.startLevelCallBack;
    showEquipCallBack = map.showEquipCallBack;
    UpdateData();
}

void SelectMapLevelItem::UpdateData() {
    const MonsterConfigCtrl& tables = MonsterConfigCtrl::Instance();
    const auto& map = tables.GetMonsterMapData().at(levelIndex);
    score = tables.GetLevelScore(levelIndex);
    levelNumText->text = std::to_string(MapNumber());
    levelNameText->text = map.levelName;
    scoreText->text = Format("Suggested Score : <color=#ca0823>{0}</color>", score);
    ShowDrops();

    // The table's mapIndex counts lands from 1, so land 1 takes sprite 0. It is not levelIndex.
    landImage->sprite = landSprites.at(map.mapIndex - 1);
    // The last of the level's monsters is the one pictured, so that list must not be empty.
    skeletonCtrl->SetShowSkeleton_Monster(tables.GetLevelMonsterConfigs(MapNumber()).back());
    unlockImage->SetActive(!IsPassed(levelIndex));
    levelUnlockText->text = "Unlock at map-" + std::to_string(MapNumber());
    ShowPrice();
}

void SelectMapLevelItem::ShowDrops() {
    std::vector<Drop> drops = EquipCtrl::Instance().GetLevelAllEquipName_HadMythic_Boss(MapNumber());
    // Stable, so that drops of equal rarity and level keep the order in which EquipCtrl lists
    // them.
    std::ranges::stable_sort(drops, CompareTwoEquip);
    const int count = static_cast<int>(drops.size());
    // Has to precede the loop, whose at() relies on there being an icon for each drop.
    SetListCount(count);
    for (int index = 0; const Drop& drop : drops) {
        showEquipList.at(index++)->SetData(levelIndex, drop.equipName, drop.equipRarity, showEquipCallBack);
    }
    // Rounds up: 6 drops give 11 / 6 = 1 line, 7 give 12 / 6 = 2 lines and a height of 164, and
    // none give 0.
    const int lines = (count + kDropsInLine - 1) / kDropsInLine;
    equipParent->sizeDelta.y = static_cast<float>(lines * kDropLineHeight);
}

void SelectMapLevelItem::SetListCount(int count) {
    // Icons are added but not removed. Those beyond the count are hidden below and serve again
    // when the row shows a map with more drops.
    while (std::ssize(showEquipList) < count) {
        showEquipList.push_back(mapEquipItem.Instantiate<MapEquipItem>(equipParent));
    }
    for (int index = 0; const Ref<MapEquipItem>& icon : showEquipList) icon->GetNode()->SetActive(index++ < count);
}

void SelectMapLevelItem::ShowPrice() {
    const bool isFree = Local().levelFreeCount.at(levelIndex) > 0;
    startBtn->GetNode()->Child(kFree)->SetActive(isFree);
    startBtn->GetNode()->Child(kTickets)->SetActive(!isFree);
    // Kept for ClickStartBtn, so that the price taken is the price shown.
    needTickets = GameModel::GetLevelTickets(MapNumber());
    ticketsText->text = "x" + std::to_string(needTickets);
}

void SelectMapLevelItem::ClickStartBtn() {
    const Ref<SelectMapPanel> panel = GetNode()->FindInParents<SelectMapPanel>();
    // The guide presses this too, past the lock's picture and a panel that no longer takes taps.
    if (panel->Closing() || !IsPassed(levelIndex)) return;

    // A reference, so that the decrement reaches the stored count.
    int& freeEntries = Local().levelFreeCount.at(levelIndex);
    if (freeEntries > 0) {
        --freeEntries;
    } else if (Player().tickets >= needTickets) {
        GameModel::Instance().AddTickets(-needTickets);
    } else {
        // Ends without clickCallBack either way. The advert is offered just while free tickets are
        // left to earn.
        if (SelectMapPanel::CheckCanFreeTicketsCount()) panel->ClickTicketsBtn();
        return;
    }
    // Comes after the payment, since the panel takes this call as proof that the map is paid for.
    clickCallBack(levelIndex);
}
