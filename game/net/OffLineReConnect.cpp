/*
 * Steps the reconnecting once per Update. NeedReConnect starts an attempt and becomes InReConnect;
 * a successful attempt makes it Connected and sends the waiting requests, while the five-second
 * timer turns InReConnect back to NeedReConnect. Init must come before Update, since it sets the
 * timer's length and the transport.
 */
#include "game/net/OffLineReConnect.h"

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/input/Keyboard.h"
#include "game/net/NetModule.h"

void OffLineReConnect::Init(NetModule& transport) {
    client.AddMessageListener<AckOfflineNotice>(this, &OffLineReConnect::OnAckOfflineNotice);
    net = &transport;
    heartBeat.Init();
    const auto onTimeOut = [this] { OnReconnectTimeOutEnd(); };
    reconnectTimerOutTimer.Init(ReconnectTimeOut, onTimeOut, true);
}

void OffLineReConnect::Update() {
    // The attempt is looked at before the timer, so one that has just succeeded is not timed out
    // in the same frame. The timer comes before the check, so a timeout starts the next attempt at
    // once.
    FollowAttempt();
    reconnectTimerOutTimer.Update(Clock::Delta());
    ReConnectCheck();
    test();
}

void OffLineReConnect::EnqueueReSend(const Message& message) {
    if (message && !message.As<ReqHeart>()) stack_reSend.push(message);
}

void OffLineReConnect::ReConnectCheck() {
    if (ConnectState() != ELineState::NeedReConnect) return;
    SetConnectState(ELineState::InReConnect);
    Console::Info("============掉线重连中...=========");
    OnStartReconnected();
    // The new attempt ends one that is still under way.
    const PendingConnect abandoned = std::exchange(attempt, client.Connect());
    if (abandoned) Console::Info(abandoned->failure);
}

// After a failure the attempt's timer brings about the next one.
void OffLineReConnect::FollowAttempt() {
    if (!attempt || !attempt->done) return;
    const PendingConnect ended = std::move(attempt);
    if (!ended->failure.empty()) {
        Console::Info(ended->failure);
        return;
    }
    SetConnectState(ELineState::Connected);
    Console::Info("============重连成功...=========");
    heartBeat.AfterReconnected();
    ReSend();
}

void OffLineReConnect::OnReconnectTimeOutEnd() {
    // A success does not stop the timer, so it may still expire while connected.
    if (ConnectState() != ELineState::InReConnect) return;
    SetConnectState(ELineState::NeedReConnect);
    Console::Info("重连超时 继续重连");
}

// A request that fails again comes back to the end of the queue, and waits for the next connection.
void OffLineReConnect::ReSend() {
    // The count is fixed first, so requests put back by a failing send are not tried again in this
    // pass.
    for (std::size_t left = stack_reSend.size(); left > 0; --left) {
        const Message message = std::move(stack_reSend.front());
        stack_reSend.pop();
        client.Send(message);
    }
}

void OffLineReConnect::OnAckOfflineNotice() {
    SetConnectState(ELineState::NeedReConnect);
    Console::Info("OnAckOfflineNotice");
}

void OffLineReConnect::test() {
    if (!Keyboard::DeveloperKeyPressed("Left Alt")) return;
    Console::Info("Disconnect");
    net->Close();
}
