#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "game/data/equipment/EquipCtrl.h"
#include "screens/main/maps/BaseListViewItem.h"
#include "screens/main/maps/MapEquipItem.h"

class RoleSkeletonCtrl;

// One map in the map selection: its name, its big boss, what its bosses drop, and the button that pays for entering it.
class SelectMapLevelItem : public BaseListViewItem {
public:
    using Drop = EquipCtrl::EquipBase_NameAndEquipRarity;

    // Only a passed map can be played again.
    static bool IsPassed(int mapIndex);
    // Whether `a` is listed first: the rarer, and of two equally rare the one of the higher level.
    static bool CompareTwoEquip(const Drop& a, const Drop& b);

    // Takes a SelectMapPanel::MapStruct.
    void SetData(const std::any& data) override;
    void UpdateData() override;
    // Pays with a free entry or else with tickets. Without enough of those it offers the ticket advert.
    void ClickStartBtn();
    // Shows that many drop icons.
    void SetListCount(int count);

    Ref<Image> bg;
    Ref<Label> levelNumText;
    Ref<Label> levelNameText;
    Ref<Label> scoreText;
    // Its children are its looks: for a free entry, and for tickets.
    Ref<Button> startBtn;
    Ref<Label> ticketsText;
    Template mapEquipItem;
    Ref<Node> equipParent;
    Ref<RoleSkeletonCtrl> skeletonCtrl;
    // The landscape behind the boss, and its pictures by land.
    Ref<Image> landImage;
    std::vector<Sprite> landSprites;
    // The lock.
    Ref<Node> unlockImage;
    Ref<Label> levelUnlockText;

private:
    void OnCreate() override;
    void ShowDrops();
    void ShowPrice();
    int MapNumber() const { return levelIndex + 1; }

    std::vector<Ref<MapEquipItem>> showEquipList;
    int levelIndex = 0;
    int score = 0;
    int needTickets = 0;
    Handler<int> clickCallBack;
    MapEquipItem::CallBack showEquipCallBack;
};
