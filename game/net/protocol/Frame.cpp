/*
 * Turns messages into frames and a stream of bytes back into messages. Encode joins name and JSON,
 * scrambles that body and puts the plain header in front. On the way back Next cuts a frame off
 * the buffer as soon as it is complete. A body that cannot be decoded costs only its own frame,
 * while an impossible length breaks the stream until Reset.
 */
#include "game/net/protocol/Frame.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Console.h"
#include "game/net/protocol/LittleEndian.h"

namespace {

constexpr std::size_t kLengthAt = 2;
constexpr std::size_t kUserIdAt = 4;
constexpr std::size_t kTokenAt = 8;
constexpr std::size_t kHeaderSize = 12;
// The length field counts the bytes after these.
constexpr int kUncounted = 4;
constexpr std::size_t kNameAt = 4;
// The shortest frame has a header and a name length, but neither name nor JSON: 12 + 4 - 4 = 12.
// The longest counts 32764, which still fits the int16 field.
constexpr int kMinLength = kHeaderSize + kNameAt - kUncounted;
constexpr int kMaxLength = Frame::kMaxSize - kUncounted;

// What a peer sent must neither flood the log nor steer the terminal.
std::string Loggable(std::string_view text) {
    constexpr std::size_t kLongest = 80;
    std::string shown(text.substr(0, kLongest));
    // Holds whether char is signed or not: a byte beyond ASCII falls outside the range either way.
    std::ranges::replace_if(
        shown, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return shown;
}

// No message, with an error in the log, when the body holds none.
Message DecodeBody(std::string_view body) {
    // These four bytes are there because Next refuses a length below kMinLength.
    const auto nameSize = LittleEndian::Read<std::int32_t>(body, 0);
    body.remove_prefix(kNameAt);
    if (nameSize < 0 || static_cast<std::size_t>(nameSize) > body.size()) {
        Console::Error("A message's name does not fit its frame");
        return {};
    }
    const std::string_view name = body.substr(0, nameSize);
    try {
        Message message = Message::FromJson(name, body.substr(nameSize));
        if (!message) Console::Error("没有找到对应的类型：" + Loggable(name));
        return message;
    } catch (const std::exception& error) {
        // The reader may quote the text, and a registration answer holds the credentials.
        const std::string_view reason = error.what();
        // Without the marker, find gives npos and the whole reason is logged.
        Console::Error(fmt::format("{}: {}", name, reason.substr(0, reason.find("; last read"))));
        return {};
    }
}

Frame Decode(std::string_view bytes) {
    // A copy, because the scrambling works in place and the bytes still lie in the reader's
    // buffer.
    std::string body(bytes.substr(kHeaderSize));
    Frame::Scramble(body, Frame::defaultSecretkey);
    return {DecodeBody(body), LittleEndian::Read<std::int32_t>(bytes, kUserIdAt),
            LittleEndian::Read<std::int32_t>(bytes, kTokenAt), LittleEndian::Read<std::int16_t>(bytes, 0)};
}

}  // namespace

std::optional<std::string> Frame::Encode() const {
    const std::string_view name = message.Name();
    std::string body = LittleEndian::Bytes<std::int32_t>(name.size()).append(name).append(message.ToJson());
    const std::size_t size = kHeaderSize + body.size();
    // Checked before the length is narrowed to int16. A frame of 26 bytes carries the length 22.
    if (size > kMaxSize) {
        Console::Error(fmt::format("{} is too long for a frame ({} bytes) and is dropped", name, size));
        return std::nullopt;
    }
    Scramble(body, defaultSecretkey);
    return LittleEndian::Bytes<std::int16_t>(version) + LittleEndian::Bytes<std::int16_t>(size - kUncounted) +
           LittleEndian::Bytes<std::int32_t>(userId) + LittleEndian::Bytes<std::int32_t>(token) + body;
}

void Frame::Scramble(std::span<char> bytes, std::int32_t key) {
    const std::string mask = LittleEndian::Bytes(key);
    // The key's four bytes repeat from the start of the span, so byte 5 meets mask[1]. Both
    // directions must therefore start at the body's first byte.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= mask[i % sizeof key];
}

std::optional<Frame> FrameReader::Next() {
    while (recvLen >= kUncounted) {
        const std::string_view held(recvBuff.data(), recvLen);
        const int length = LittleEndian::Read<std::int16_t>(held, kLengthAt);
        if (length < kMinLength || length > kMaxLength) {
            recvLen = 0;
            broken = true;
            break;
        }
        const std::size_t size = kUncounted + length;
        // With a length of 22 the frame takes 26 bytes; if only 20 are held, they stay until more
        // arrive.
        if (recvLen < size) break;

        Frame frame = Decode(held.substr(0, size));
        recvLen -= size;
        // The next frame is read from the front of the buffer. The two ranges may overlap, which
        // memcpy does not allow.
        std::memmove(recvBuff.data(), recvBuff.data() + size, recvLen);
        if (frame.message) return frame;
    }
    return std::nullopt;
}

void FrameReader::Reset() {
    recvLen = 0;
    broken = false;
}
