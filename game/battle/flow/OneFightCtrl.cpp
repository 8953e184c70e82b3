/*
 * Drives the main line as a loop. SetOnHook or StartLevelFight resets the party and enters a
 * stage, the march ends in StartFight, and WinLevel either fields the next monster or closes the
 * map with a banner and rewards. The model's gameStatu tells farming from a challenge and decides
 * which counters move. The player's record holds the lasting progress, while curBigLevel and
 * curSmallLevel hold what is on view; they change at different moments, so the order of steps in
 * WinLevel matters.
 */
#include "game/battle/flow/OneFightCtrl.h"

#include "engine/scene/Node.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/flow/MainLine.h"
#include "game/battle/flow/SignPrompt.h"
#include "game/battle/view/GameMap.h"
#include "game/battle/view/LevelTitle.h"
#include "game/battle/view/MoveBg.h"
#include "game/battle/view/SceneStartTween.h"
#include "game/data/GameEvents.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/data/rewards/PanelArguments.h"
#include "game/data/roles/RoleConfigCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/model/ModelAccess.h"
#include "game/model/PendingRewards.h"

using MainLine::kLastMap;
using MainLine::kStagesPerMap;
using ModelAccess::Local;
using ModelAccess::Player;

namespace {

// From these stages on a new player is asked to sign in, and no longer led to his first equipment.
constexpr int kFirstSignStage = 5;
constexpr int kEquipGuideEndStage = 11;

GameModel& Model() {
    return GameModel::Instance();
}

bool Farming() {
    return Model().gameStatu == GameStatu::onHookGame;
}

}  // namespace

void OneFightCtrl::SetFightCtrl(const Ref<FightCtrl>& view) {
    fightCtrl = view;
    // The events go straight to the view. The first two set a flag for the next monster, while a
    // new hero is fielded at once.
    AddEvent<SkinEvent>(view.Get(), &FightCtrl::UpdateRoleSkin);
    AddEvent<ChangeOfPositionEvent>(view.Get(), &FightCtrl::UpdateRolePosition);
    AddEvent<AddNewRoleEvent>(view.Get(), &FightCtrl::UpdateRoleCount);
}

void OneFightCtrl::OnStart() {
    Model().mainFight = this;
    fightCtrl->levelTitle->SetToBossAct({this, &OneFightCtrl::ToBoss});
    const Node& groups = *fightCtrl->itemParent;
    fightCtrl->moveBg->SetMoveMonsters(groups.Child(FightCtrl::kMonsters));
    fightCtrl->moveBg->SetMoveRoles(groups.Child(FightCtrl::kBackRow), groups.Child(FightCtrl::kFrontRow));
    SetOnHook();
}

int OneFightCtrl::failMonsterIndex() const {
    return fightCtrl->failMonsterIndex;
}

void OneFightCtrl::failMonsterIndex(int stage) {
    fightCtrl->failMonsterIndex = stage;
}

void OneFightCtrl::SetOnHook() {
    if (!Model().HadFirstHelp()) return;
    ResetParty(GameStatu::onHookGame);
    PlayerData& player = Player();
    // A saved stage past the last one, such as 13, starts again from 1.
    if (player.curChallengeSmallLevel > kStagesPerMap) player.curChallengeSmallLevel = 1;
    if (player.isBossFail == 1) {
        // Farming after a lost boss fight begins again at stage 1, wherever it had come to before.
        failMonsterIndex(1);
        fightCtrl->levelTitle->ShowBossBtn(true);
    }
    // PassMap stores the map after the beaten one. After map 36 that is 37, which does not exist,
    // so 1 is taken off and the party goes on farming map 36.
    EnterStage(player.curChallengeBigLevel - (player.isPasssAllLevel == 1 ? 1 : 0), player.curChallengeSmallLevel);
}

void OneFightCtrl::ToBoss() {
    failMonsterIndex(1);
    // The party waits one stage short of the boss, so 11 becomes 12. The stage and the flag must
    // be set before SetOnHook, which reads both.
    ++Player().curChallengeSmallLevel;
    Player().isBossFail = 0;
    SetOnHook();
}

void OneFightCtrl::StartLevelFight(int startLevel) {
    ResetParty(GameStatu::challengeGame);
    fightCtrl->levelTitle->ShowBossBtn(false);
    EnterStage(startLevel, kStagesPerMap);
}

void OneFightCtrl::QuitLevel() {
    fightCtrl->sceneStartTween->StopTween();
    fightCtrl->moveBg->ResetItemPos_Normal();
    fightCtrl->gameMap->ClearSkeleton();
    fightCtrl->levelTitle->QuilLevel();
}

void OneFightCtrl::ResetParty(GameStatu mode) {
    // The old fight is cleared before the new mode is set, and the mode must be set before
    // EnterStage, since the map strip and GenLevelMonsters depend on it.
    QuitLevel();
    Model().LevelQuit();
    Model().showGameStatu(mode);
    fightCtrl->InitBaseRole();
}

void OneFightCtrl::EnterStage(int bigLevel, int smallLevel) {
    curBigLevel = bigLevel;
    curSmallLevel = smallLevel;
    fightCtrl->gameMap->SetLevel(curBigLevel, curSmallLevel, Model().gameStatu);
    fightCtrl->GenLevelMonsters(curBigLevel, curSmallLevel);
    StartGame(true);
}

void OneFightCtrl::StartGame(bool isStart) {
    // The title and the opening scene count maps from 0, the background from 1.
    fightCtrl->levelTitle->SetData(curBigLevel - 1);
    fightCtrl->moveBg->SetMapLevelIndex(curBigLevel);
    Model().SetMonsterSkeleton(SkeletonStatu::idle);
    Model().SetRoleSkeleton(SkeletonStatu::walking);
    if (!isStart) {
        MarchToMonster();
    } else if (Farming() && Player().curSceneStartTween != curBigLevel) {
        Player().curSceneStartTween = curBigLevel;
        fightCtrl->sceneStartTween->SetData(curBigLevel - 1, {this, &OneFightCtrl::WalkIn});
    } else {
        WalkIn();
    }
}

void OneFightCtrl::WalkIn() {
    fightCtrl->moveBg->IsTimeToMove_Boss({this, &OneFightCtrl::MarchToMonster}, loadTime);
}

void OneFightCtrl::MarchToMonster() {
    Model().ResetAllTime();
    Model().SetRoleSkeleton(SkeletonStatu::walking);
    // The fight starts from the callback, once the march is over; until then the heroes keep
    // walking.
    fightCtrl->moveBg->IsTimeToMove_Normal({this, [] {
                                                Model().SetRoleSkeleton(SkeletonStatu::idle);
                                                Model().StartFight();
                                            }});
}

void OneFightCtrl::WinLevel() {
    // Counting comes first, so the stage just won is curSmallLevel - 1 below. Beating stage 12
    // makes it 13, and the check looks at 12. When farming after a lost boss fight curSmallLevel
    // stays put, at 11 say, and the check looks at 10.
    CountWonStage();
    CheckPrompts();
    if (!MonsterConfigCtrl::Instance().IsBigBoss(curBigLevel, curSmallLevel - 1)) {
        fightCtrl->GenLevelMonsters(curBigLevel, curSmallLevel);
        StartGame(false);
        return;
    }
    // The record is sent before PassMap, so it still carries the beaten map.
    fightCtrl->Upload_fight1(true);
    if (Farming()) {
        PassMap();
        OfferRewards({this, &OneFightCtrl::OfferSkin});
    } else {
        OfferRewards({this, &OneFightCtrl::SetOnHook});
    }
}

void OneFightCtrl::CountWonStage() {
    if (!Farming()) {
        // A challenge moves just the stage on view, from 12 to 13, and leaves the player's record
        // alone.
        ++curSmallLevel;
    } else if (Player().isBossFail == 1) {
        // Runs through the ordinary stages in a ring: 10 goes to 11, and 11 back to 1, so the boss
        // at 12 is left out.
        failMonsterIndex(failMonsterIndex() >= kStagesPerMap - 1 ? 1 : failMonsterIndex() + 1);
    } else {
        ++Player().curChallengeSmallLevel;
        ++curSmallLevel;
    }
}

void OneFightCtrl::CheckPrompts() {
    if (curSmallLevel >= kFirstSignStage && SignPrompt::FirstSignIsDue()) SignPrompt::OpenOnceADay();
    LocalData& local = Local();
    if (local.noviceGuide11 == 0 && curSmallLevel >= kEquipGuideEndStage) {
        // The mark is set even when there is no guide controller to show the guide, so this branch
        // runs once for a player.
        local.noviceGuide11 = 1;
        if (Model().noviceGuideCtrl) Model().noviceGuideCtrl->ShowFirstEquipGuide();
    }
}

void OneFightCtrl::PassMap() {
    PlayerData& player = Player();
    player.curChallengeBigLevel = curBigLevel + 1;
    player.curChallengeSmallLevel = 1;
    player.isPasssAllLevel = curBigLevel == kLastMap ? 1 : 0;
    PostEvent(PassLevelEvent{});
    PostEvent(RoleScoreEvent{});
    if (curBigLevel == 1) Model().NormalUpload("new7");
}

// The boss is beaten for good, so the rewards are owed from now on, banner or not.
void OneFightCtrl::OfferRewards(Handler<> collected) {
    const GameModel::Items items = Model().GetFightLevelReward();
    const PendingReward reward = PendingRewards::Add(items);
    // The offer is copied into the banner's callback, as this function has returned by the time
    // the panel opens. Closing the panel collects first and then moves on.
    const RewardAndCallBack offer{items, {this, [reward, collected](const std::any&) {
                                              reward.Collect();
                                              collected();
                                          }}};
    SetLevelWinStatuSkeleton(true, {this, [offer] { GI::UIMgr().Create("Prefabs/Panel/RewardPanel", offer); }});
}

void OneFightCtrl::OfferSkin() {
    // PassMap has changed the player's record but not curBigLevel, which is still the beaten map
    // here and in the panel's callback. It must be read before FarmNextMap, which moves the view
    // on.
    const RoleConfigCtrl::LevelSkin skin = RoleConfigCtrl::Instance().CheckHadGetSkin(curBigLevel);
    if (!skin.isUnlockSkin) {
        FarmNextMap();
        return;
    }
    GI::UIMgr().Create("Prefabs/Panel/GetSkinPanel", skin, PanelMaskMode::ClickDisappear,
                       {this, [this](const std::any&) {
                            if (curBigLevel == 1) Model().NormalUpload("new8");
                            FarmNextMap();
                        }});
}

void OneFightCtrl::FarmNextMap() {
    Model().ClearOnHookGameReward();
    SetOnHook();
}

void OneFightCtrl::SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack) {
    fightCtrl->SetLevelWinStatuSkeleton(isWin, std::move(callBack));
}
