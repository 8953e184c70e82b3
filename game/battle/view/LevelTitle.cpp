/*
 * Fills in the map's title and answers its two buttons. SetData shows the title and QuilLevel
 * hides it, which also happens on a GameStatuEvent once the boss fight is on. The boss button runs
 * whatever handler SetToBossAct was given.
 */
#include "game/battle/view/LevelTitle.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/monsters/MonsterConfigCtrl.h"
#include "game/model/GameModel.h"

REGISTER_COMPONENT(LevelTitle, BaseComponent, levelText, levelTitleText, passLevelValueText, damageBtn, toBossBtn)

void LevelTitle::OnCreate() {
    damageBtn->onClick.Add(this, &LevelTitle::ClickDamageBtn);
    toBossBtn->onClick.Add(this, &LevelTitle::ClickToBossBtn);
    AddEvent<GameStatuEvent>(this, &LevelTitle::UpdateStatu);
}

void LevelTitle::SetData(int index) {
    GetNode()->SetActive(true);
    levelIndex = index;
    // The number shown counts from 1, while the map's data is looked up from 0: index 0 reads "1".
    levelText->text = std::to_string(index + 1);
    levelTitleText->text = MonsterConfigCtrl::Instance().monsterMapDatas.at(index).levelName;
}

void LevelTitle::QuilLevel() {
    GetNode()->SetActive(false);
    bossTimer.Kill();
}

void LevelTitle::UpdateStatu() {
    if (GameModel::Instance().gameStatu == GameStatu::bossGame) QuilLevel();
}

void LevelTitle::ShowValue(std::string text) {
    passLevelValueText->text = std::move(text);
}

void LevelTitle::ShowBossBtn(bool show) {
    toBossBtn->GetNode()->SetActive(show);
}

void LevelTitle::ClickDamageBtn() {
    GI::UIMgr().Create("Prefabs/Panel/StatisticsPanel", {}, PanelMaskMode::ClickDisappear);
}

void LevelTitle::ClickToBossBtn() {
    // The button is hidden before the action runs, so the action may show it again without being
    // overruled here.
    ShowBossBtn(false);
    toBossAct();
}
