#pragma once

#include <memory>
#include <string>

#include "game/net/protocol/Frame.h"
#include "tests/support/TcpListener.h"

namespace test {

// Throws when the message is of another class.
template <class M>
M RecordOf(const Message& message) {
    const M& record = message;
    return record;
}

// The far end of a game connection, worked by a test.
class FramePeer {
public:
    explicit FramePeer(std::unique_ptr<TcpPeer> peer) : peer(std::move(peer)) {}

    void Send(const Message& message, int userId = 0, int token = 0) const {
        SendBytes(Frame{message, userId, token}.Encode().value());
    }
    void SendBytes(std::string_view bytes) const { peer->Send(bytes); }

    // Waits for the next frame. It holds no message once the other end has closed.
    Frame Receive() {
        for (;;) {
            if (auto frame = reader.Next()) return *frame;
            if (unread.empty()) unread = peer->Receive();
            if (unread.empty()) return {};
            const std::size_t count = unread.copy(reader.FreeSpace().data(), reader.FreeSpace().size());
            reader.Received(count);
            unread.erase(0, count);
        }
    }
    // Throws when the next frame holds anything else.
    template <class M>
    M Receive() {
        return RecordOf<M>(Receive().message);
    }

private:
    std::unique_ptr<TcpPeer> peer;
    FrameReader reader;
    std::string unread;
};

// A frame from user 7 with token 9, put together without the code under test, so that it may be malformed.
inline std::string RawFrame(std::string_view name, std::string_view json, int nameLengthError = 0) {
    const auto littleEndian = [](unsigned value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
        return bytes;
    };
    std::string body = littleEndian(name.size() + nameLengthError, 4).append(name).append(json);
    const std::string key = littleEndian(Frame::defaultSecretkey, 4);
    for (std::size_t i = 0; i < body.size(); ++i) body[i] ^= key[i % 4];
    return littleEndian(1, 2) + littleEndian(8 + body.size(), 2) + littleEndian(7, 4) + littleEndian(9, 4) + body;
}

}  // namespace test
