/*
 * Passes damage numbers, log lines and skill animations to the fight that is on show. CurrentView
 * picks the boss fight or the main fight by gameStatu, and the other methods ask it afresh at each
 * call. Without a view they do nothing, so the fight's logic can call them whether or not one is
 * open.
 */
#include "game/battle/boss/BossFightCtrl.h"
#include "game/battle/effects/FightSkillTween.h"
#include "game/battle/flow/FightCtrl.h"
#include "game/battle/flow/OneFightCtrl.h"
#include "game/battle/view/LogCtrl.h"
#include "game/battle/view/ShowDamageText.h"
#include "game/data/audio/AudioItem.h"
#include "game/model/GameModel.h"

Ref<FightCtrl> GameModel::CurrentView() const {
    // A missing boss view is not replaced by the main one; the result is then null.
    if (gameStatu == GameStatu::bossGame) return bossFightCtrl ? bossFightCtrl->fightCtrl : nullptr;
    return mainFight ? mainFight->fightCtrl : nullptr;
}

int GameModel::FightPage() const {
    if (!bottomUICtrl) return AudioItem::kEveryPage;
    return gameStatu == GameStatu::bossGame ? bottomUICtrl->BossIndex() : bottomUICtrl->FightIndex();
}

void GameModel::IsTimeToShowFightText(const Ref<BaseRole>& unit, DamageTextType type, float value) {
    if (const auto view = CurrentView()) view->showDamageText->ShowText(unit, type, value);
}

void GameModel::ShowLogText(MyLogType type, const FightLogData& data) {
    if (type == MyLogType::getExp && CheckMaxLevel()) return;
    if (const auto view = CurrentView()) view->logCtrl->ShowFightLog(type, data);
}

// Null when no fight is on show, so the caller must check the result.
Ref<FightSkillAnimationItem> GameModel::RoleUseSkill(RoleType roleType, int skillIndex, SkillTargetType targetType) {
    const auto view = CurrentView();
    return view ? view->fightSkillTween->RoleUseSkill(roleType, skillIndex, targetType) : nullptr;
}

void GameModel::KillAllSkillTween() {
    if (const auto view = CurrentView()) view->fightSkillTween->KillAll();
}
