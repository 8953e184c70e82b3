/*
 * Runs one group of the ladder, with its progress kept in the local save. SetData supplies the
 * group index and the bosses on which the rest relies. A click leads through the fight to
 * WinBossFight, and collecting the reward marks the boss beaten and opens the next. When the whole
 * group is beaten the chest can be opened; once it is taken, the door can appear, which saves the
 * next group's index and has the panel refresh. Both rewards are owed first, then offered, and
 * marked in the save only when collected.
 */
#include "game/battle/boss/BossItem_12.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Skeleton.h"
#include "framework/core/GI.h"
#include "framework/core/TextFormat.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanelComponent.h"
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/boss/BossItem.h"
#include "game/data/GameEvents.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PendingRewards.h"
#include "game/model/RoleData.h"

REGISTER_COMPONENT(BossItem_12, BaseComponent, levelText, timeText, boxBtn, bossLockImage, doorBtn, helpHandImage,
                   boxSkeleton, itemParent)

using ModelAccess::Local;

namespace {

constexpr int kLocked = static_cast<int>(BossItem::BossStatu::DontUnlock);
constexpr int kOpen = static_cast<int>(BossItem::BossStatu::Unlock_Show);
constexpr int kBeaten = static_cast<int>(BossItem::BossStatu::Unlock_Over);

struct GroupRules {
    // By position: a boss is as strong as that of the map so far behind the player's.
    std::array<int, 12> mapsBehind;
    // The door opens to a player who has passed this map.
    int doorMap;
};

// One row for each group, read with `at`, so a fourth group would throw. No map exceeds the last
// row's limit, so that door stays shut.
constexpr std::array<GroupRules, 3> kGroups{{
    {{4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 2}, 9},
    {{4, 4, 4, 3, 3, 3, 3, 3, 3, 2, 2, 2}, 15},
    {{3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2}, std::numeric_limits<int>::max()},
}};

int PlayerMap() {
    return DataManager::Instance().playerData.curChallengeBigLevel;
}

// Levels count from 1 and the save from 0, so statuses[bigLevel] is the next boss: beating level
// 12 marks entry 11 and opens entry 12, the first of the next group. Only a locked entry is
// opened, so one already beaten stays beaten. The last level has no next entry.
void MarkBeaten(int bigLevel) {
    std::vector<int>& statuses = Local().bigBossStatus;
    statuses.at(bigLevel - 1) = kBeaten;
    if (bigLevel < std::ssize(statuses) && statuses[bigLevel] == kLocked) statuses[bigLevel] = kOpen;
}

// Owes the items, and the mark that they leave on today's ladder. Collected after midnight, they leave the new day's
// ladder alone.
PendingReward Owe(const std::vector<BagItemData>& items, Action mark) {
    const DateTime day = DataManager::Instance().lastTime.Date();
    return PendingRewards::Add([items, day, mark = std::move(mark)] {
        GameModel::Instance().AddPlayerItem(items);
        if (DataManager::Instance().lastTime.Date() == day) mark();
    });
}

void OfferReward(const std::vector<BagItemData>& items, RewardCallBack collected) {
    GI::UIMgr().Create("Prefabs/Panel/RewardPanel_2", RewardAndCallBack{items, std::move(collected)});
}

}  // namespace

void BossItem_12::OnCreate() {
    boxBtn->onClick.Add(this, &BossItem_12::ClickBoxBtn);
    doorBtn->onClick.Add(this, &BossItem_12::ClickDoorBtn);
    AddEvent<PassLevelEvent>(this, &BossItem_12::CheckNextLevel);
}

void BossItem_12::OnStart() {
    GameTimeCtrl::Instance()->AddCallBack(GameTimeType::local, {this, &BossItem_12::ShowTime});
}

void BossItem_12::SetData(int group, std::vector<MonsterConfig> bosses, const Ref<BossFightCtrl>& controller,
                          Handler<> refresh) {
    bosss_Index = group;
    maxCount = static_cast<int>(bosses.size());
    monsterConfigs = std::move(bosses);
    bossFightCtrl = controller;
    toNextLevelAct = std::move(refresh);
    levelText->text = Format("Level {0}", group + 1);

    bossItems.clear();
    for (int position = 0; position < itemParent->ChildCount(); ++position) {
        bossItems.push_back(itemParent->Child(position)->Get<BossItem>());
        // `at` throws when there are more children than bosses. The item keeps its own copy for
        // its look; fights use monsterConfigs, which CheckNextLevel adjusts below.
        bossItems.back()->SetData(position, monsterConfigs.at(position), {this, &BossItem_12::ClickItem});
    }
    ShowStatuses();
    CheckBoxStatu();
    CheckNextLevel();
}

void BossItem_12::ShowStatuses() {
    for (std::size_t position = 0; position < bossItems.size(); ++position) {
        const int status = Local().bigBossStatus.at(monsterConfigs[position].bigLevel - 1);
        bossItems[position]->SetStatu(static_cast<BossItem::BossStatu>(status));
    }
}

void BossItem_12::UpdateMonsterConfig() {
    const int level = GameModel::Instance().GetRoleData(RoleType::Soldier)->level();
    for (std::size_t position = 0; position < monsterConfigs.size(); ++position) {
        // With the player on map 10, the first boss of group 0 takes its strength from map 10 - 4
        // = 6 and the twelfth from 10 - 2 = 8. Early on the result is held at 1: on map 3, 3 - 4 =
        // -1 becomes 1.
        const int map = std::max(PlayerMap() - kGroups.at(bosss_Index).mapsBehind.at(position), 1);
        const MonsterConfig& reference = MonsterConfigCtrl::Instance().GetLevelMonsterConfigs(map).back();
        MonsterConfig& boss = monsterConfigs[position];
        // Only attack, hp and level are replaced. bigLevel stays the boss's own, because it finds
        // the boss's entry in the save.
        boss.attack = reference.attack;
        boss.hp = reference.hp;
        boss.monsterLevel = level;
    }
}

Ref<Node> BossItem_12::GetFirstBoss() const {
    return bossItems.at(0)->clickBtn->GetNode();
}

void BossItem_12::ClickItem(int position) {
    curClickIndex = position;
    bossFightCtrl->SetBossConfig(monsterConfigs.at(position), {this, &BossItem_12::WinBossFight});
}

void BossItem_12::WinBossFight(bool isWin) {
    GameModel& model = GameModel::Instance();
    if (!isWin) {
        model.SetOnHook();
        return;
    }
    const std::vector<BagItemData> items = model.GetFightLevelReward();
    // The map is copied now, as curClickIndex may have changed by the time the reward is
    // collected.
    const PendingReward reward = Owe(items, [map = monsterConfigs.at(curClickIndex).bigLevel] { MarkBeaten(map); });
    OfferReward(items, {this, [this, reward](const std::any&) {
                            // Collecting comes first, since it sets the mark that ShowStatuses and
                            // CheckBoxStatu then read.
                            reward.Collect();
                            HideBossView();
                            GameModel::Instance().SetOnHook();
                            ShowStatuses();
                            CheckBoxStatu();
                        }});
}

void BossItem_12::HideBossView() {
    bossFightCtrl->GetNode()->SetActive(false);
}

bool BossItem_12::BoxTaken() const {
    return Local().hadBigBossBoxRewards.at(bosss_Index) == 1;
}

bool BossItem_12::CanClickBoxReward() const {
    // Group 1 with 12 bosses checks entries 12 to 23. This relies on all groups being the same
    // size.
    for (int entry = bosss_Index * maxCount; entry < (bosss_Index + 1) * maxCount; ++entry) {
        if (Local().bigBossStatus.at(entry) != kBeaten) return false;
    }
    return true;
}

void BossItem_12::CheckBoxStatu() {
    canGetReward = !BoxTaken() && CanClickBoxReward();
    bossLockImage->GetNode()->SetActive(!BoxTaken() && !canGetReward);
}

std::vector<BagItemData> BossItem_12::GetBosssBoxReward() const {
    const auto box = MonsterConfigCtrl::Instance().GetBosssItem(bosss_Index);
    return {{ItemType::coin, box.coin}, {ItemType::diamond, box.diamond}, {ItemType::intensify, box.intensify}};
}

float BossItem_12::PlayBoxClip(std::string_view clip) {
    boxSkeleton->SetAnimation(clip, false);
    return boxSkeleton->ClipDuration(clip);
}

void BossItem_12::ClickBoxBtn() {
    if (!canGetReward) return;
    // Cleared at once, so that a second click during the opening clip cannot owe the chest again.
    canGetReward = false;
    const Ref<UIPanelComponent> blocker = GI::UIMgr().Create("Prefabs/Panel/maskPanel");
    const std::vector<BagItemData> items = GetBosssBoxReward();
    const PendingReward reward = Owe(items, [group = bosss_Index] { Local().hadBigBossBoxRewards.at(group) = 1; });
    const RewardCallBack collect{this, [this, reward, blocker](const std::any&) {
                                     reward.Collect();
                                     HideBossView();
                                     RemoveBox(blocker);
                                 }};
    // PlayBoxClip starts the clip and returns its length, which becomes the delay, so the reward
    // is offered when the chest has opened.
    StartOnceTimer([items, collect] { OfferReward(items, collect); }, PlayBoxClip("open"));
}

void BossItem_12::RemoveBox(const Ref<UIPanelComponent>& blocker) {
    const auto finish = [this, blocker] {
        blocker->Close();
        CheckNextLevel();
    };
    // The exit clip makes way for the door. When the door stays shut the clip is skipped and the
    // blocker closes at once.
    if (ToNextBosss()) {
        StartOnceTimer(finish, PlayBoxClip("exit"));
    } else {
        finish();
    }
}

bool BossItem_12::ToNextBosss() const {
    // For group 0, map 9 is not enough and map 10 is.
    return PlayerMap() > kGroups.at(bosss_Index).doorMap;
}

void BossItem_12::CheckNextLevel() {
    // PassLevelEvent leads here too, and a newly passed map can change the bosses' strength as
    // well as the door.
    UpdateMonsterConfig();
    boxBtn->GetNode()->SetActive(!BoxTaken());
    doorBtn->GetNode()->SetActive(BoxTaken() && ToNextBosss());
    if (!BoxTaken()) {
        boxSkeleton->SetAnimation("daiji", true);
    } else if (helpHandImage && Local().noviceGuide13 == 0) {
        helpHandImage->SetActive(true);
    }
}

void BossItem_12::ClickDoorBtn() {
    // Saved before the refresh, because the panel reads it to choose the group to show.
    Local().playerBossBoxIndex = bosss_Index + 1;
    toNextLevelAct();
    if (!helpHandImage || !helpHandImage->ActiveSelf()) return;
    // Hidden after the refresh, which runs CheckNextLevel and would show the hand again while
    // noviceGuide13 is still 0.
    helpHandImage->SetActive(false);
    Local().noviceGuide13 = 1;
    if (const auto& guide = GameModel::Instance().noviceGuideCtrl) guide->CheckSecondBoss();
}

void BossItem_12::ShowTime() {
    const DateTime now = DataManager::Instance().lastTime;
    // The next midnight: at 22:30 an hour and a half remains.
    const DateTime reset = now.Date().AddSeconds(DateTime::kSecondsPerDay);
    timeText->text = GameModel::GetTime_Hour(static_cast<int>(reset - now));
}
