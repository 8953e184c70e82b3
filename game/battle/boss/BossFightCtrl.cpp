/*
 * Takes one boss fight from setup to result on a FightCtrl view, which SetFightCtrl must hand over
 * first. SetBossConfig resets the game, loads the boss and starts the heroes' walk-in, after which
 * the real fight begins. A win, a defeat or the return button reports to the starter through
 * winBossAct, and LevelQuit then hides the view. A change of the game status away from bossGame
 * also hides it, but reports nothing.
 */
#include "game/battle/boss/BossFightCtrl.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/view/GameMap.h"
#include "game/battle/view/MoveBg.h"
#include "game/data/GameEvents.h"
#include "game/model/GameModel.h"

namespace {

// An empty handler clears the callback. Without a bottomUICtrl nothing is set.
void SetExitConfirmation(Handler<> leave) {
    if (const auto& bar = GameModel::Instance().bottomUICtrl) bar->SetBossTipCallback(std::move(leave));
}

}  // namespace

void BossFightCtrl::SetFightCtrl(const Ref<FightCtrl>& view) {
    fightCtrl = view;
    AddEvent<GameStatuEvent>(this, &BossFightCtrl::CheckGameStatu);
    view->returnBtn->onClick.Add(this, &BossFightCtrl::ClickReturnBtn);
    GameModel::Instance().bossFightCtrl = this;
    view->moveBg->SetMoveRoles(view->itemParent->Child(FightCtrl::kBackRow),
                               view->itemParent->Child(FightCtrl::kFrontRow));
}

void BossFightCtrl::SetBossConfig(const MonsterConfig& boss, Handler<bool> result) {
    SetExitConfirmation({this, &BossFightCtrl::ClickReturnBtn});
    GetNode()->SetActive(true);
    monsterConfig = boss;
    winBossAct = std::move(result);

    GameModel::Instance().LevelQuit();
    GameModel::Instance().showGameStatu(GameStatu::bossGame);
    fightCtrl->InitBaseRole();
    fightCtrl->gameMap->SetBossSkeleton(boss.bigLevel);
    fightCtrl->GenLevelMonsters(boss);
    StartGame();
    fightCtrl->fightTime = 0;
    fightCtrl->isBossFight = true;
}

void BossFightCtrl::StartGame() {
    GameModel& model = GameModel::Instance();
    fightCtrl->SetBossFightStart();
    model.SetRoleSkeleton(SkeletonStatu::walking);
    model.SetMonsterSkeleton(SkeletonStatu::idle);
    fightCtrl->moveBg->SetMapLevelIndex(monsterConfig.bigLevel);
    // The boss stands idle while the heroes walk in; only after that are the times reset and the
    // fight started.
    const auto fight = [&model] {
        model.ResetAllTime();
        model.SetRoleSkeleton(SkeletonStatu::idle);
        model.StartFight();
    };
    fightCtrl->moveBg->IsTimeToMove_Boss({this, fight}, loadTime);
}

void BossFightCtrl::WinLevel() {
    EndFight(true);
}

void BossFightCtrl::LevelFail() {
    EndFight(false);
}

void BossFightCtrl::EndFight(bool won) {
    fightCtrl->Upload_fight2(won);
    SetExitConfirmation({});
    // There is nothing left to leave, should the question be open.
    PostEvent(BossFightOverEvent{});
    SetLevelWinStatuSkeleton(won, {this, [this, won] {
                                       winBossAct(won);
                                       LevelQuit();
                                   }});
}

void BossFightCtrl::ClickReturnBtn() {
    SetExitConfirmation({});
    GameModel::Instance().LevelQuit();
    // Leaving reports the same false as a defeat, but skips the closing animation and
    // Upload_fight2.
    winBossAct(false);
    LevelQuit();
}

void BossFightCtrl::LevelQuit() {
    // This has to bear a second call: the status may change inside winBossAct, and CheckGameStatu
    // then quits before the caller does.
    fightCtrl->moveBg->ResetItemPos_Boss();
    fightCtrl->gameMap->ClearSkeleton();
    GetNode()->SetActive(false);
}

void BossFightCtrl::CheckGameStatu() {
    // The ActiveSelf test keeps status changes outside a boss fight from resetting a view that is
    // already hidden.
    if (GameModel::Instance().gameStatu != GameStatu::bossGame && GetNode()->ActiveSelf()) LevelQuit();
}

void BossFightCtrl::SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack) {
    fightCtrl->SetLevelWinStatuSkeleton(isWin, std::move(callBack));
}
