/*
 * Decides which of five controls are visible and carries out the clicks on the buttons. Visibility
 * depends on saved progress, the game mode and the number of heroes; each has its own method,
 * which runs once in OnCreate and again when its event arrives. Clicks open panels or act on the
 * main fight, and a chosen map comes back through OnMapChosen.
 */
#include "game/battle/view/SelectLevelCtrl.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/data/GameEvents.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(SelectLevelCtrl, BaseComponent, changeBtn, startPlayBtn, planBtn, strikeBtn, Buff)

namespace {

// The maps from which each feature is offered.
constexpr int kChallengeMap = 3;
constexpr int kBonusMap = 4;
constexpr int kQuickBattleMap = 7;
constexpr int kFormationHeroCount = 3;

// The limit is inclusive: with curChallengeBigLevel at 4 the challenge and the bonuses are
// offered, while the quick battle waits for 7.
bool Reached(int map) {
    return DataManager::Instance().playerData.curChallengeBigLevel >= map;
}

}  // namespace

void SelectLevelCtrl::OnCreate() {
    changeBtn->onClick.Add(this, &SelectLevelCtrl::ClickChangeBtn);
    startPlayBtn->onClick.Add(this, &SelectLevelCtrl::ClickStartPlayBtn);
    planBtn->onClick.Add(this, &SelectLevelCtrl::ClickPlanBtn);
    strikeBtn->onClick.Add(this, &SelectLevelCtrl::ClickStrikeBtn);
    AddEvent<PassLevelEvent>(this, &SelectLevelCtrl::IsPassLevel);
    AddEvent<GameStatuEvent>(this, &SelectLevelCtrl::CheckGameStatu);
    AddEvent<AddNewRoleEvent>(this, &SelectLevelCtrl::CheckGetRole);
    IsPassLevel();
    // This has to follow IsPassLevel: both set startPlayBtn, and only ShowStatus takes the game
    // mode into account.
    ShowStatus();
    CheckGetRole();
}

void SelectLevelCtrl::IsPassLevel() {
    strikeBtn->GetNode()->SetActive(Reached(kQuickBattleMap));
    Buff->SetActive(Reached(kBonusMap));
    startPlayBtn->GetNode()->SetActive(Reached(kChallengeMap));
}

void SelectLevelCtrl::ShowStatus() {
    const GameModel& model = GameModel::Instance();
    // Until the first fight the mode reads as a challenge, though there is none to leave.
    const bool inChallenge = model.gameStatu == GameStatu::challengeGame && !model.roleItemDic.empty();
    // After this call at most one of the two buttons is shown, because inChallenge enters them
    // with opposite signs.
    changeBtn->GetNode()->SetActive(inChallenge);
    startPlayBtn->GetNode()->SetActive(!inChallenge && Reached(kChallengeMap));
}

void SelectLevelCtrl::CheckGetRole() {
    planBtn->GetNode()->SetActive(GameModel::Instance().GetHadRoleCount() >= kFormationHeroCount);
}

void SelectLevelCtrl::ClickStrikeBtn() {
    GI::UIMgr().Create("Prefabs/Panel/QuickBattlePanel", {}, PanelMaskMode::ClickDisappear);
}

void SelectLevelCtrl::ClickPlanBtn() {
    GI::UIMgr().Create("Prefabs/Panel/PlanPanel", {}, PanelMaskMode::ClickDisappear);
}

void SelectLevelCtrl::ClickChangeBtn() {
    GameModel::Instance().mainFight->QuitLevel();
    GameModel::Instance().mainFight->SetOnHook();
}

void SelectLevelCtrl::ClickStartPlayBtn() {
    // The guide and the panel get the same callback, so the result reaches OnMapChosen either way.
    const ClosedCallback closed{this, &SelectLevelCtrl::OnMapChosen};
    const auto& guide = GameModel::Instance().noviceGuideCtrl;
    if (guide && DataManager::Instance().localData.noviceGuide10 == 0) {
        guide->ShowGuide10(closed);
    } else {
        GI::UIMgr().Create("Prefabs/Panel/SelectMapPanel", {}, PanelMaskMode::ClickDisappear, closed);
    }
}

void SelectLevelCtrl::OnMapChosen(const std::any& result) {
    // The result must hold an int, or any_cast throws std::bad_any_cast. A 0 starts no fight and
    // posts no event.
    const int map = std::any_cast<int>(result);
    if (map == 0) return;
    PostEvent(FreeTickUpdateEvent{});
    GameModel::Instance().mainFight->StartLevelFight(map);
}
