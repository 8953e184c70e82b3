#pragma once

#include <queue>

#include "game/net/HeartBeat.h"

class NetModule;

// Keeps the client connected.
class IOffLineReConnect {
public:
    virtual ~IOffLineReConnect() = default;

    virtual ELineState ConnectState() const = 0;
    virtual void SetConnectState(ELineState state) = 0;
    virtual void Init(NetModule& transport) = 0;
    virtual void Update() = 0;
    // Keeps a request for the next connection. A heartbeat is not worth keeping.
    virtual void EnqueueReSend(const Message& message) = 0;
    virtual bool GetIsConnected() const = 0;
};

// Opens the connection whenever the state asks for one, the first of a run too, and then sends what had to wait.
class OffLineReConnect final : public IOffLineReConnect, public Tracked {
public:
    static constexpr int ReconnectTimeOut = 5;

    explicit OffLineReConnect(INetController& client) : client(client), heartBeat(client) {}

    ELineState ConnectState() const override { return heartBeat.ConnectState(); }
    void SetConnectState(ELineState state) override { heartBeat.SetConnectState(state); }
    void Init(NetModule& transport) override;
    void Update() override;
    void EnqueueReSend(const Message& message) override;
    bool GetIsConnected() const override { return heartBeat.IsConnected(); }

private:
    void ReConnectCheck();
    void OnStartReconnected() { reconnectTimerOutTimer.Start(true); }
    void FollowAttempt();
    void OnReconnectTimeOutEnd();
    void ReSend();
    void OnAckOfflineNotice();
    // For developers: the left Alt key cuts the connection.
    void test();

    INetController& client;
    NetModule* net = nullptr;
    TimeOutCheck reconnectTimerOutTimer;
    std::queue<Message> stack_reSend;
    HeartBeat heartBeat;
    PendingConnect attempt;
};
