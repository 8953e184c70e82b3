#pragma once

#include <string>
#include <typeindex>

#include "engine/core/Signal.h"
#include "game/net/NetData.h"
#include "game/net/PendingConnect.h"
#include "game/net/protocol/Messages.h"

using MessageHandler = Handler<const Message&>;

// The game server's client.
//
//     net.AddMessageListener<AckWebTime>(this, &Clock::OnTime);  // takes a const AckWebTime&, or nothing
//     net.AddMessageListener<AckLogin>(Owner::Forever(), [](const AckLogin& login) { ... });
//     net.Send(ReqUpload{.userId = net.NData().cacheUserId, .contentType = "set", .content = "Music_False|"});
class INetController {
public:
    virtual ~INetController() = default;

    virtual const NetData& NData() const = 0;
    // Joins the frame loop. The connection is opened from the next frame on.
    virtual void Init() = 0;
    virtual void Save() = 0;
    virtual PendingConnect Connect() = 0;
    virtual PendingConnect Connect(const std::string& address, int port) = 0;
    // A request that cannot be written waits for the next connection.
    virtual void Send(const Message& message) = 0;

    virtual void AddMessageListener(std::type_index messageClass, MessageHandler handler) = 0;
    template <MessageClass M, class Target, class F>
    void AddMessageListener(Target target, F function) {
        AddMessageListener(typeid(M), {std::move(target), std::move(function)});
    }
    virtual void RemoveMessageListener(std::type_index messageClass, const MessageHandler& handler) = 0;
    template <MessageClass M, class Target, class Method>
    void RemoveMessageListener(Target* target, Method method) {
        RemoveMessageListener(typeid(M), {target, method});
    }

    // Logs in, registering the device first if need be. Either way it leads to AckLogin.
    virtual void TouristLogin() = 0;
    virtual void SendReqGetWebTime() = 0;
    virtual bool IsConnect() const = 0;
    // Reads the identity and sends the version check. It comes before TouristLogin.
    virtual void WebConnect() = 0;
};
