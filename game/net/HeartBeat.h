#pragma once

#include "game/net/INetController.h"
#include "game/net/TimeOutCheck.h"

enum class ELineState { NeedReConnect, Connected, InReConnect };

// Holds the state of the connection and tests it with a regular beat. A beat without an answer means that it is lost;
// an answer is the moment to upload and save the player's progress.
class HeartBeat : public Tracked {
public:
    static constexpr int BeatInterval = 30;
    static constexpr int ReciveTimeOut = 5;

    explicit HeartBeat(INetController& client) : client(client) {}

    void Init();
    void Destory();

    ELineState ConnectState() const { return m_needReConnect; }
    // Also opens or closes the no-network panel.
    void SetConnectState(ELineState state);
    bool IsConnected() const { return m_needReConnect == ELineState::Connected; }
    void AfterReconnected();

private:
    void Update();
    void OnFocus(bool focus);
    void OnHeartTimerEnd();
    void SendProtoHeart();
    void OnHeartTimeOutEnd();
    void OnAckHeart();

    INetController& client;
    ELineState m_needReConnect = ELineState::NeedReConnect;
    TimeOutCheck heartTimer;
    TimeOutCheck heartTimeOutTimer;
};
