/*
 * Carries messages between one TcpClient and the listeners. Outgoing ones go from SendProto
 * through BuildPacket to Send, while Recv pulls arrived bytes into the reader and hands each
 * decoded message to the signal. The client and the reader's bytes are dropped together, so half a
 * frame of an old stream cannot be joined to a new one.
 */
#include "game/net/NetModule.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "game/net/protocol/LittleEndian.h"

namespace {

constexpr unsigned kKeepAliveMilliseconds = 5000;
// A peer that sends without end must not hold up the frame; the rest waits for the next one.
constexpr int kMostReadsPerFrame = 32;

}  // namespace

PendingConnect NetModule::Connect(const std::string& address, int port) {
    Console::Info(fmt::format("Connect: ip:{0}   port{1}", address, port));
    Close();
    client = std::make_unique<TcpClient>();
    // Set before connecting: the client stores the values and applies them once the connect
    // succeeds.
    SetTcpKeepAlive(*client, kKeepAliveMilliseconds, kKeepAliveMilliseconds);
    return client->Connect(address, port);
}

void NetModule::Close() {
    client.reset();
    reader.Reset();
}

void NetModule::Disconnect() {
    RemoveAllListener();
    Close();
}

void NetModule::Recv(const Signal<const Message&>& listener) {
    // The client is tested on each pass because a listener or a broken stream may close the
    // connection inside the loop.
    for (int reads = 0; client && reads < kMostReadsPerFrame; ++reads) {
        const std::size_t count = client->Read(reader.FreeSpace());
        if (count == 0) return;
        reader.Received(count);
        while (const auto frame = reader.Next()) Console::Guarded([&] { listener(frame->message); });
        if (reader.Broken()) {
            Console::Warning("The game server's stream is broken");
            Close();
        }
    }
}

void NetModule::SendProto(const Message& message, int userId, int token, int version) {
    if (!client) {
        Console::Info(fmt::format("未连接   protoType:{}", message.Name()));
        return;
    }
    if (const auto bytes = BuildPacket(message, userId, token, version)) Send(*bytes);
}

std::optional<std::string> NetModule::BuildPacket(const Message& message, int userId, int token, int version) {
    return Frame{message, userId, token, version}.Encode();
}

void NetModule::Send(std::string_view bytes) {
    if (!client) throw TcpClient::WriteError("not connected");
    client->Write(bytes);
}

// Changes the bytes in place and returns the same span. A second call with the same key restores
// them.
std::span<char> NetModule::EncryptBytes(std::span<char> bytes, int key) {
    Frame::Scramble(bytes, key);
    return bytes;
}

// Twelve bytes, one four-byte field after another: an idle time of 5000 becomes 88 13 00 00 in
// hexadecimal.
std::string NetModule::KeepAlive(int onOff, int idleTime, int interval) {
    return LittleEndian::Bytes(onOff) + LittleEndian::Bytes(idleTime) + LittleEndian::Bytes(interval);
}

void NetModule::SetTcpKeepAlive(TcpClient& socket, unsigned idleTime, unsigned interval) {
    socket.SetKeepAlive(KeepAlive(1, static_cast<int>(idleTime), static_cast<int>(interval)));
}
