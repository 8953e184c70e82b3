#pragma once

#include <vector>

#include "framework/core/BaseComponent.h"
#include "game/data/monsters/MonsterConfig.h"
#include "game/data/rewards/BagItemData.h"

class BossFightCtrl;
class BossItem;
class Button;
class Image;
class Label;
class Skeleton;
class UIPanelComponent;

// One group of the boss ladder: twelve bosses, the chest for beating them all in a day, the door to the next group, and
// the countdown to the daily reset.
class BossItem_12 : public BaseComponent {
public:
    void SetData(int group, std::vector<MonsterConfig> bosses, const Ref<BossFightCtrl>& controller, Handler<> refresh);
    // Starts the fight against the boss at that position.
    void ClickItem(int position);
    void WinBossFight(bool isWin);
    // The bosses' strength follows the player's progress, not their own maps.
    void UpdateMonsterConfig();
    Ref<Node> GetFirstBoss() const;

    void CheckBoxStatu();
    bool CanClickBoxReward() const;
    void ClickBoxBtn();
    std::vector<BagItemData> GetBosssBoxReward() const;

    // Shows the chest, or once it is taken the door.
    void CheckNextLevel();
    // Whether the player has come far enough for the next group.
    bool ToNextBosss() const;
    void ClickDoorBtn();

    void ShowTime();

    Ref<Label> levelText;
    Ref<Label> timeText;
    Ref<Button> boxBtn;
    Ref<Image> bossLockImage;
    Ref<Button> doorBtn;
    // May be null.
    Ref<Node> helpHandImage;
    Ref<Skeleton> boxSkeleton;
    Ref<Node> itemParent;

    std::vector<MonsterConfig> monsterConfigs;
    std::vector<Ref<BossItem>> bossItems;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowStatuses();
    bool BoxTaken() const;
    void RemoveBox(const Ref<UIPanelComponent>& blocker);
    float PlayBoxClip(std::string_view clip);
    void HideBossView();

    Ref<BossFightCtrl> bossFightCtrl;
    int bosss_Index = 0;
    bool canGetReward = false;
    int curClickIndex = 0;
    int maxCount = 0;
    Handler<> toNextLevelAct;
};
