/*
 * Shows the time left on one bonus and opens GetBuffPanel for it. The item keeps no clock:
 * useTimeCtrl calls GetTime with the seconds left, and that call redraws the item and decides
 * whether a click does anything.
 */
#include "screens/main/adverts/FightBuffItem.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/StaticData.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/model/GameModel.h"
#include "game/widgets/ShowImageStatu.h"

REGISTER_COMPONENT(FightBuffItem, BaseComponent, type, iconImage, addTimeBtn1Image, clickBtn, hadTimeShow, noTimeShow,
                   timeText)

void FightBuffItem::OnCreate() {
    clickBtn->onClick.Add(this, &FightBuffItem::ClickAddBtn);
    Oninit();
}

void FightBuffItem::Oninit() {
    // Registered under the item's own type, which must therefore be set before OnCreate runs.
    GameModel::Instance().useTimeCtrl->AddCallBack(type, {this, &FightBuffItem::GetTime});
}

void FightBuffItem::GetTime(int seconds) {
    const bool running = seconds > 0;
    hadTimeShow->SetActive(running);
    noTimeShow->SetActive(!running);
    iconImage->UpdateStatu(running);
    timeText->text = GameModel::GetTime_Minute(seconds);
    // Kept for ClickAddBtn. It starts out false, so clicks have no effect until the first call. At
    // exactly maxBuffTime no more is offered.
    canGetMore = seconds < StaticData::maxBuffTime;
    addTimeBtn1Image->GetNode()->SetActive(canGetMore);
}

void FightBuffItem::ClickAddBtn() {
    // The type travels as the parameter, which GetBuffPanel casts back to GameTimeType.
    if (canGetMore) GI::UIMgr().Create("Prefabs/Panel/GetBuffPanel", type, PanelMaskMode::ClickDisappear);
}
