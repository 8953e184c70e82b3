#pragma once

#include <map>

#include "game/net/INetController.h"
#include "game/net/NetModule.h"
#include "game/net/OffLineReConnect.h"

// The game server's client: it keeps the device's identity, registers or logs in, and hands each arriving message to
// the handlers of its class.
class NetController final : public INetController, public Tracked {
public:
    NetController();

    const NetData& NData() const override { return identity; }
    void Init() override;
    void Save() override;
    PendingConnect Connect() override;
    PendingConnect Connect(const std::string& address, int port) override { return net.Connect(address, port); }
    void Send(const Message& message) override { Send(message, Frame::kVersion); }
    // The frame's user id and token are always the cached ones.
    void Send(const Message& message, int version);

    using INetController::AddMessageListener;
    using INetController::RemoveMessageListener;
    void AddMessageListener(std::type_index messageClass, MessageHandler handler) override;
    void RemoveMessageListener(std::type_index messageClass, const MessageHandler& handler) override;

    void TouristLogin() override;
    void SendReqGetWebTime() override { Send(ReqWebTime{}); }
    bool IsConnect() const override { return reConnect->GetIsConnected(); }
    void WebConnect() override;

    void Register(const std::string& deviceId);
    void Login() { Send(ReqLogin{}); }
    static std::string CreateDeviceID();

private:
    void Update();
    void OnQuit();
    void OnRecive(const Message& message);
    void OnAckRegisterUser(const AckRegisterUser& answer);
    void OnAckError(const AckError& answer);
    void OnAckVersionCheck(const AckVersionCheck& answer);
    // Also logs what it finds.
    bool IsRegistered() const;

    NetModule net;
    std::map<std::type_index, Signal<const Message&>> protoAcDic;
    NetData identity;
    std::string path;
    std::unique_ptr<IOffLineReConnect> reConnect;
};
