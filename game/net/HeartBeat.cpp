#include "game/net/HeartBeat.h"

#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "framework/core/GameManager.h"
#include "game/data/SceneNames.h"
#include "game/data/clock/BaseGameCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/model/GameModel.h"

namespace {

// A player does not read the log, and must know that progress is not being kept.
void SaveOrWarn() {
    try {
        DataManager::Instance().Save();
    } catch (const std::system_error& error) {
        Console::Error(error.what());
        GameModel::Instance().ShowAlert("Could not save: " + error.code().message());
    }
}

// No answer will prompt the save, however long the server stays away.
void SaveWithoutServer() {
    if (GameModel::Instance().isLoadingOver && !SceneNames::IsLoading()) SaveOrWarn();
}

}  // namespace

void HeartBeat::Init() {
    GameManager::Instance()->OnUpdate.Add(this, &HeartBeat::Update);
    GameManager::Instance()->ApplicationFocusDo.Add(this, &HeartBeat::OnFocus);
    client.AddMessageListener<AckHeart>(this, &HeartBeat::OnAckHeart);
    const auto onBeat = [this] { OnHeartTimerEnd(); };
    const auto onSilence = [this] { OnHeartTimeOutEnd(); };
    heartTimer.Init(BeatInterval, onBeat, false).Start(true);
    heartTimeOutTimer.Init(ReciveTimeOut, onSilence, true);
}

void HeartBeat::Destory() {
    GameManager::Instance()->OnUpdate.Remove(this, &HeartBeat::Update);
    GameManager::Instance()->ApplicationFocusDo.Remove(this, &HeartBeat::OnFocus);
    client.RemoveMessageListener<AckHeart>(this, &HeartBeat::OnAckHeart);
}

void HeartBeat::SetConnectState(ELineState state) {
    m_needReConnect = state;
    if (state == ELineState::InReConnect) return;
    Console::Info(IsConnected() ? "重新连接网络" : "没有网络");
    // A developer's scene may do without the life-cycle controller.
    if (const auto& lifeCycle = BaseGameCtrl::Instance()) lifeCycle->SetWebPanelShow(!IsConnected());
}

void HeartBeat::AfterReconnected() {
    // The beat counts from 0 again, so the save that it was about to make is made now, or a crash could lose more.
    SaveWithoutServer();
    heartTimer.Start(true);
    heartTimeOutTimer.Stop();
}

void HeartBeat::Update() {
    heartTimer.Update(Clock::Delta());
    heartTimeOutTimer.Update(Clock::Delta());
}

void HeartBeat::OnFocus(bool focus) {
    if (!focus) return;
    heartTimer.Start(true);
    OnHeartTimerEnd();
}

void HeartBeat::OnHeartTimerEnd() {
    if (IsConnected()) {
        SendProtoHeart();
    } else {
        SaveWithoutServer();
    }
}

void HeartBeat::SendProtoHeart() {
    if (client.NData().cacheUserId == 0) return;
    client.Send(ReqHeart{});
    heartTimeOutTimer.Start(true);
}

void HeartBeat::OnHeartTimeOutEnd() {
    SaveWithoutServer();
    if (!IsConnected()) return;
    SetConnectState(ELineState::NeedReConnect);
    Console::Info("回应超时 尝试重连");
}

void HeartBeat::OnAckHeart() {
    heartTimeOutTimer.Stop();
    if (SceneNames::IsLoading()) return;
    GameModel::Instance().SendPlayerData();
    // Otherwise a crash would leave a stale file, which then overwrites the server's copy.
    SaveOrWarn();
}
