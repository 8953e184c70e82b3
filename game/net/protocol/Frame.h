#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/net/protocol/Message.h"

// One message on the wire, in either direction. All integers are little-endian.
//
//     int16 version | int16 length of the rest | int32 user id | int32 token | body
//     body, scrambled: int32 length of the name | the record's class name | its JSON
struct Frame {
    static constexpr int kVersion = 1;
    static constexpr std::size_t kMaxSize = 32768;
    // It only scrambles, and every client and server must share it: it is a part of the format, not a secret.
    static constexpr std::int32_t defaultSecretkey = 0x5B7A3C91;

    // Nothing, with an error in the log, for a message too long for a frame.
    std::optional<std::string> Encode() const;
    // Also unscrambles.
    static void Scramble(std::span<char> bytes, std::int32_t key);

    Message message;
    int userId = 0;
    int token = 0;
    int version = kVersion;
};

// Cuts a stream of bytes into frames, in a buffer that holds the largest one.
class FrameReader {
public:
    // Where the next bytes go. It is never empty once Next has given nothing.
    std::span<char> FreeSpace() { return std::span(recvBuff).subspan(recvLen); }
    void Received(std::size_t count) { recvLen += count; }

    // The next complete frame. One that cannot be decoded is logged and skipped.
    std::optional<Frame> Next();
    // A length that no frame has was met, so the place of the next frame is lost for good.
    bool Broken() const { return broken; }
    void Reset();

private:
    std::array<char, Frame::kMaxSize> recvBuff;
    std::size_t recvLen = 0;
    bool broken = false;
};
