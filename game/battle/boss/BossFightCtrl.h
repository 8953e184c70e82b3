#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/monsters/MonsterConfig.h"

class FightCtrl;

// Runs one fight of the boss challenge in the boss view. The main line stands still meanwhile.
class BossFightCtrl : public BaseComponent {
public:
    void SetFightCtrl(const Ref<FightCtrl>& view);

    // Starts the fight. `result` hears true for a win, and false for a defeat or when the player leaves.
    void SetBossConfig(const MonsterConfig& boss, Handler<bool> result);
    void StartGame();
    void WinLevel();
    void LevelFail();
    void ClickReturnBtn();
    // Resets and hides the view.
    void LevelQuit();
    void CheckGameStatu();
    void SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack = {});

    MonsterConfig monsterConfig;
    // Seconds of the heroes' walk-in.
    float loadTime = 1;
    Ref<FightCtrl> fightCtrl;

private:
    void EndFight(bool won);

    Handler<bool> winBossAct;
};
