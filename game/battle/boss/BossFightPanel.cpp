/*
 * Deals the last monster of each map out to the groups of the ladder and shows the group that the
 * save names. ShowIndex rebuilds it all at the start, when a time event brings a new day, and when
 * a group calls back.
 */
#include "game/battle/boss/BossFightPanel.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/boss/BossItem_12.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/data/GameEvents.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/saves/DataManager.h"

REGISTER_COMPONENT(BossFightPanel, BaseComponent, bossItem_12s, fightCtrl, oneBosssCount)

void BossFightPanel::OnStart() {
    fightCtrl->GetNode()->SetActive(false);
    ShowIndex();
    AddEvent<GetGameTimeEvent>(this, &BossFightPanel::CheckNewDay);
}

void BossFightPanel::CheckNewDay() {
    if (DataManager::Instance().lastTime.Date() != shownDay) ShowIndex();
}

void BossFightPanel::ShowIndex() {
    shownDay = DataManager::Instance().lastTime.Date();
    Oninit();
    for (int group = 0; group < std::ssize(bossItem_12s); ++group) {
        bossItem_12s[group]->GetNode()->SetActive(group == GetShowIndex());
    }
}

void BossFightPanel::Oninit() {
    std::vector<std::vector<MonsterConfig>> groups(bossItem_12s.size());
    const auto& maps = MonsterConfigCtrl::Instance().GetAllMonsterConfig();
    // Maps count from 0 here: with 12 bosses to a group, map 13 goes to group 13 / 12 = 1. `at`
    // throws when there are more maps than the groups can hold.
    for (int map = 0; map < std::ssize(maps); ++map) groups.at(map / oneBosssCount).push_back(maps[map].back());

    const Ref<BossFightCtrl> controller = fightCtrl->GetNode()->Get<BossFightCtrl>();
    for (int group = 0; group < std::ssize(groups); ++group) {
        bossItem_12s[group]->SetData(group, std::move(groups[group]), controller, {this, &BossFightPanel::ShowIndex});
    }
}

int BossFightPanel::GetShowIndex() const {
    const int lastGroup = static_cast<int>(bossItem_12s.size()) - 1;
    // A saved index past the end shows the last group: with three groups, 3 becomes 2.
    return std::min(DataManager::Instance().localData.playerBossBoxIndex, lastGroup);
}
