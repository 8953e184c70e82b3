/*
 * Starts, ends and clears up fights. ItemDie is the turning point: when the fallen unit's side has
 * nobody left alive, it stops effects and sounds and calls LevelIsOveFail or LevelIsWin, which
 * pass the result to the boss view or the main view according to gameStatu. A loss while farming
 * also moves the saved stage back, and LevelQuit removes all units from the model's lists.
 */
#include <algorithm>

#include "framework/ui/UIManager.h"
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/unit/BaseRole.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/RoleData.h"

using namespace ModelAccess;

namespace {

using Units = GameModel::Units;

// A lost stage sends the party to the one after the last multiple of this.
constexpr int kStagesPerCheckpoint = 5;

// The wins on the first map that are reported.
struct FirstMapRecord {
    int smallLevel;
    const char* contentType;
};
constexpr FirstMapRecord kFirstMapRecords[] = {{5, "new5"}, {10, "new6"}};

float PlayOnAll(const Units& units, SkeletonStatu statu) {
    float duration = -1;
    for (const auto& unit : units) {
        // Looping animations have no length to report, so for walking and idle the result stays at
        // -1, as it does for an empty list.
        if (statu == SkeletonStatu::walking || statu == SkeletonStatu::idle) {
            // SetOnceSkeleton sits in the initializer of the condition below, so it plays on every
            // unit, though only the first usable length is returned.
            unit->SetLoopSkeleton(statu);
        } else if (const float length = unit->SetOnceSkeleton(statu); duration < 0) {
            duration = length;
        }
    }
    return duration;
}

bool AllDead(const Units& units) {
    // An empty list also counts as all dead.
    return std::ranges::all_of(units, [](const auto& unit) { return unit->IsDead(); });
}

void Remove(Units& units) {
    for (const auto& unit : units) {
        if (unit) unit->DestroyRole();
    }
    units.clear();
}

void StopEffectsAndSounds(GameModel& model) {
    model.KillAllSkillTween();
    if (const auto& audio = MyAudioCtrl::Instance()) audio->FightOver();
}

// Farming that moves the saved stage on, as it does not after a lost big boss.
bool IsAdvancing(const GameModel& model) {
    return model.gameStatu == GameStatu::onHookGame && Player().isBossFail == 0;
}

void FallBack(bool fromBigBoss) {
    int& stage = Player().curChallengeSmallLevel;
    if (fromBigBoss) {
        // Steps back to the stage before the boss. The flag set next makes IsAdvancing false, so
        // further losses leave the saved stage where it is.
        --stage;
        Player().isBossFail = 1;
    } else {
        // Integer division drops the remainder: from stage 13, 13 / 5 * 5 + 1 gives 11.
        stage = stage / kStagesPerCheckpoint * kStagesPerCheckpoint + 1;
    }
}

void OfferHelp(GameModel& model) {
    // An open panel blocks a second one, so repeated losses do not pile up panels.
    if (Local().noviceGuide7 != 1 || model.gameFailPanel) return;
    const auto closed = [&model](const std::any& result) {
        // Clearing the pointer is what lets the next loss open the panel again.
        model.gameFailPanel = nullptr;
        // The pointer form of any_cast gives null instead of throwing when the panel closes
        // without an int, and the choice then counts as 0.
        const int* choice = std::any_cast<int>(&result);
        if (model.bottomUICtrl) model.bottomUICtrl->FailGameHelp(choice ? *choice : 0);
    };
    model.gameFailPanel = GI::UIMgr().Create("Prefabs/Panel/GameFailPanel", {}, PanelMaskMode::ClickDisappear,
                                             {Owner::Forever(), closed});
}

}  // namespace

void GameModel::InitRoles(Units backRow, Units frontRow) {
    firstRoleList = std::move(backRow);
    secondRoleList = std::move(frontRow);
    // Emptied first so that heroes of an earlier formation do not linger in the lookup by role
    // type.
    roleItemDic.clear();
    for (const auto& hero : Heroes()) roleItemDic[hero->roleData->roleType()] = hero;
}

float GameModel::SetRoleSkeleton(SkeletonStatu statu) {
    return PlayOnAll(Heroes(), statu);
}

float GameModel::SetMonsterSkeleton(SkeletonStatu statu) {
    return PlayOnAll(monsterList, statu);
}

void GameModel::StartFight() {
    // Reset before any unit is started, so the new fight does not begin with the previous one's
    // flag.
    fightOver = false;
    for (const auto& hero : Heroes()) hero->SetStartFight();
    for (const auto& monster : monsterList) monster->SetStartFight();
}

void GameModel::ResetAllTime() {
    for (const auto& hero : Heroes()) hero->ResetTime();
    for (const auto& monster : monsterList) monster->ResetTime();
}

void GameModel::ItemDie(const Ref<BaseRole>& unit) {
    // Held here, because the end of the fight removes the unit.
    const RoleDataPtr fallen = unit->roleData;
    // Only the side of the fallen unit is checked, since a death cannot empty the other one.
    if (AllDead(fallen->IsHero() ? Heroes() : monsterList)) {
        StopEffectsAndSounds(*this);
        if (fallen->IsHero()) {
            LevelIsOveFail();
        } else {
            LevelIsWin();
        }
    }

    const auto& row = fallen->monsterConfig;
    if (!row || row->bigLevel != 1 || !IsAdvancing(*this)) return;
    for (const auto& [smallLevel, contentType] : kFirstMapRecords) {
        if (row->smallLevel == smallLevel) NormalUpload(contentType);
    }
}

void GameModel::LevelIsOveFail() {
    fightOver = true;
    // Must run while monsterList still holds the enemies, because IsBossFight searches that list
    // to choose between the two kinds of setback.
    if (IsAdvancing(*this)) FallBack(IsBossFight());
    if (gameStatu == GameStatu::bossGame) {
        // The boss view brings the main one back to farming itself.
        if (bossFightCtrl) bossFightCtrl->LevelFail();
        OfferHelp(*this);
    } else {
        if (mainFight) mainFight->SetLevelWinStatuSkeleton(false, nullptr);
        OfferHelp(*this);
        SetOnHook();
    }
}

void GameModel::LevelIsWin() {
    fightOver = true;
    // The monsters go at once, but the heroes stay and regain health before the view is told of
    // the win.
    Remove(monsterList);
    for (const auto& hero : Heroes()) hero->WinLevelAddHp();
    if (gameStatu == GameStatu::bossGame) {
        if (bossFightCtrl) bossFightCtrl->WinLevel();
    } else if (mainFight) {
        mainFight->WinLevel();
    }
}

void GameModel::LevelQuit() {
    Remove(firstRoleList);
    Remove(secondRoleList);
    Remove(monsterList);
    roleItemDic.clear();
    RefreshHeroPage();
    // Only the rewards of the challenge are dropped; those gathered while farming are kept in
    // onHookLevelRewards.
    challengeLevelRewards.clear();
    if (mainFight) mainFight->QuitLevel();
    StopEffectsAndSounds(*this);
}

void GameModel::SetOnHook() {
    if (mainFight) mainFight->SetOnHook();
}

bool GameModel::IsBossFight() const {
    // One big boss among the enemies is enough, and an empty list is no boss fight.
    return std::ranges::any_of(monsterList,
                               [](const auto& unit) { return unit->roleData->monsterType() == MonsterType::bigBoss; });
}

const MonsterConfig* GameModel::GenMonsterData(int bigLevel, int smallLevel) {
    return MonsterConfigCtrl::Instance().GetNewMonsterConfig(bigLevel, smallLevel);
}
