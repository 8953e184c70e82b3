#pragma once

#include "framework/core/BaseComponent.h"
#include "game/data/GameEnums.h"

class FightCtrl;

// The main line: the party farms the player's map stage by stage, meets its boss and moves on to the next map. After a
// lost boss fight it farms the ordinary monsters until the player asks for the boss again. It also runs the challenge
// of a passed map's last stage.
class OneFightCtrl : public BaseComponent {
public:
    void SetFightCtrl(const Ref<FightCtrl>& view);

    // Starts farming afresh at the player's map and stage. It does nothing until the first guide is done.
    void SetOnHook();
    // Tries the map's boss again.
    void ToBoss();
    // Challenges the last stage of a map, leaving the player's progress as it is.
    void StartLevelFight(int startLevel);
    // Resets the view; the units are the model's to remove.
    void QuitLevel();
    // On a new entry (`isStart`) the heroes walk in first.
    void StartGame(bool isStart);
    void WinLevel();
    void SetLevelWinStatuSkeleton(bool isWin, Handler<> callBack = {});

    int failMonsterIndex() const;
    void failMonsterIndex(int stage);

    Ref<FightCtrl> fightCtrl;
    // The map and the stage shown, from 1.
    int curBigLevel = 1;
    int curSmallLevel = 1;
    // Seconds of the heroes' walk-in.
    float loadTime = 1;

protected:
    void OnStart() override;

private:
    void ResetParty(GameStatu mode);
    void EnterStage(int bigLevel, int smallLevel);
    void WalkIn();
    void MarchToMonster();
    void CountWonStage();
    void CheckPrompts();
    void PassMap();
    void OfferRewards(Handler<> collected);
    void OfferSkin();
    void FarmNextMap();
};
