#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Signal.h"
#include "game/net/TcpClient.h"
#include "game/net/protocol/Frame.h"
#include "game/net/protocol/ServerAddress.h"

// The transport of the game server's client: one connection that carries frames. It knows nothing of what they mean.
class NetModule {
public:
    using Listener = Handler<const Message&>;

    // The game server's address, which the application sets before the first scene.
    static inline ServerAddress cloudIP;

    // Replaces any earlier connection. It cannot be used until the connect has ended.
    PendingConnect Connect(const std::string& address, int port);
    bool IsConnected() const { return client && client->Connected(); }
    // Drops the connection and what has been received of it; the listeners stay.
    void Close();
    // Drops the listeners too.
    void Disconnect();

    void AddListener(Listener listener) { callbacks.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { callbacks.Remove(listener); }
    void RemoveAllListener() { callbacks.Clear(); }

    // Once a frame.
    void Update() { Recv(callbacks); }
    // Hands over every message that has arrived.
    void Recv(const Signal<const Message&>& listener);

    // A message is logged and dropped when there is no connection at all, or it is too long. A failed write throws.
    void SendProto(const Message& message, int userId, int token, int version);
    static std::optional<std::string> BuildPacket(const Message& message, int userId, int token, int version);
    void Send(std::string_view bytes);

    static std::span<char> EncryptBytes(std::span<char> bytes, int key);
    // The argument of TcpClient::SetKeepAlive. Times are milliseconds.
    static std::string KeepAlive(int onOff, int idleTime, int interval);
    static void SetTcpKeepAlive(TcpClient& socket, unsigned idleTime, unsigned interval);

private:
    std::unique_ptr<TcpClient> client;
    FrameReader reader;
    Signal<const Message&> callbacks;
};
