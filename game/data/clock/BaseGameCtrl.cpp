#include "game/data/clock/BaseGameCtrl.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "framework/core/GI.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameEvents.h"
#include "game/data/SceneNames.h"
#include "game/data/StaticData.h"
#include "game/data/clock/GameTimeCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"
#include "game/net/EntireManager.h"

REGISTER_COMPONENT(BaseGameCtrl, BaseComponent, myTimeScale, isTestSkill, testSkillID, isWebIp)

void BaseGameCtrl::OnStart() {
    if (!IsInstance()) return;
    Clock::SetTimeScale(myTimeScale);
    EntireManager::Instance().NetCtrl->AddMessageListener<AckWebTime>(this, &BaseGameCtrl::OnAckGetWebTime);
}

void BaseGameCtrl::OnAckGetWebTime(const AckWebTime& message) {
    if (!GameModel::Instance().isLoadingOver) return;
    if (const std::optional<DateTime> webTime = DateTime::Parse(message.curTime)) {
        StartGameTime(*webTime);
    } else {
        Console::Error("The server's time cannot be read: " + message.curTime);
    }
}

void BaseGameCtrl::StartGameTime(DateTime webTime) {
    const PlayerData& player = DataManager::Instance().playerData;
    Console::Info(fmt::format("  ---   lastTime:{0}  ---   webTime:{1}", player.curGameTime, webTime.ToString()));
    const int away = GameModel::Instance().SetStartTime(webTime);
    // A second answer, as after a reconnection during loading, must not lower a time that is not yet offered.
    const int unpaid = std::max(away, outLineTime);
    outLineTime = player.curChallengeBigLevel == 1 ? 0 : std::min(unpaid, StaticData::maxOutLineRewardSecond);
    GameTimeCtrl::Instance()->StartGameTime();
    PostEvent(OutLineEvent{});
}

// Before the login answer the records may be a blank stand-in for a lost save, so nothing is saved or sent.
void BaseGameCtrl::OnAppPause(bool pause) {
    Console::Info(std::string("OnApplicationPause:") + (pause ? "True" : "False"));
    if (!GameModel::Instance().isLoadingOver) return;
    if (pause) {
        DataManager::Instance().Save();
        if (!SceneNames::IsLoading()) GameModel::Instance().Upload_offline();
    } else {
        EntireManager::Instance().NetCtrl->SendReqGetWebTime();
    }
}

void BaseGameCtrl::OnAppQuit() {
    if (!GameModel::Instance().isLoadingOver) return;
    // Quitting during loading: the time away has not been offered yet, so the next start must find it again.
    if (outLineTime >= StaticData::minOutLineRewardSecond) {
        DataManager& data = DataManager::Instance();
        data.playerData.curGameTime = data.lastTime.AddSeconds(-outLineTime).ToString();
    }
    // A full disk must not keep the progress from the server as well.
    Console::Guarded([] { DataManager::Instance().Save(); });
    // Without this, diamonds won since the last heartbeat could look like cheating at the next login.
    if (!SceneNames::IsLoading()) GameModel::Instance().SendPlayerData();
}

void BaseGameCtrl::SetWebPanelShow(bool show) {
    if (!show) {
        if (noWebPanel) noWebPanel->Close();
        noWebPanel = nullptr;
        return;
    }
    const Ref<Canvas> canvas = GI::UIMgr().AlertCanvas();
    if (noWebPanel || !canvas) return;
    noWebPanel =
        GI::UIMgr().Create("Prefabs/Panel/NoWebPanel", !SceneNames::IsLoading(), PanelMaskMode::None, canvas, {});
}
