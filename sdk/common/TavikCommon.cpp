/*
 * Gathers the SDK's helpers for delayed actions, Unix time, encrypted text and debug output. The
 * delay functions wrap an action in a routine and hand it to MainThreadDispatcher, which starts it
 * on the main thread. The text functions chain key padding, AES and base64, and LoggingFailure
 * turns an exception from any of these steps into an empty result.
 */
#include "sdk/common/TavikCommon.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/data/Crypto.h"
#include "engine/data/Text.h"
#include "sdk/TavikMain.h"
#include "sdk/common/MainThreadDispatcher.h"

namespace TavikCommon {
namespace {

constexpr std::ptrdiff_t kKeyCharacters = 16;

Routine RunNextFrame(Action action) {
    // The dispatcher starts the routine in one frame step, and this wait moves the action on to a
    // later one.
    co_await NextFrame{};
    action();
}

Routine RunAfter(Action action, double delay) {
    co_await WaitSeconds{static_cast<float>(delay)};
    action();
}

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. The two bytes C3 A9 of
// "é" therefore count once, for C3.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Counts characters, not bytes: "abc" gains 13 zeros, and a key of 16 or more characters comes
// back unchanged. Characters beyond ASCII make the key longer in bytes than in characters, and the
// byte length is what AES checks.
std::string PadKey(std::string_view keyText) {
    std::string key(keyText);
    while (std::ranges::count_if(key, StartsCharacter) < kKeyCharacters) key += '0';
    return key;
}

template <class Operation>
std::optional<std::string> LoggingFailure(std::string_view heading, Operation operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        Console::Error(heading);
        Console::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

void DelayRunActionNext(Action action) {
    MainThreadDispatcher::Enqueue(RunNextFrame(std::move(action)));
}

void DelayRunActionDelay(Action action, double delay) {
    MainThreadDispatcher::Enqueue(RunAfter(std::move(action), delay));
}

int NowTimestamp() {
    return ToTimestamp(std::chrono::system_clock::now());
}

int ToTimestamp(std::chrono::system_clock::time_point date) {
    // The cast drops the fraction, so 1.9 seconds after the epoch gives 1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
}

std::chrono::system_clock::time_point FromTimestamp(int seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

std::string AesCipher::Encrypt(std::string_view plain) const {
    return Crypto::EncryptAesEcb(plain, key);
}

std::string AesCipher::Decrypt(std::string_view cipher) const {
    std::optional<std::string> plain = Crypto::DecryptAesEcb(cipher, key);
    if (!plain) throw std::invalid_argument("The text is damaged or was encrypted under another key");
    return *std::move(plain);
}

AesCipher GetRijndaelManaged(std::string keyText) {
    return {std::move(keyText)};
}

std::optional<std::string> AesDecryptorBase64(std::string_view text, std::string_view keyText) {
    return LoggingFailure("aes decryptor error", [&] {
        const std::optional<std::string> bytes = Crypto::FromBase64(text);
        if (!bytes) throw std::invalid_argument("The text is not base64");
        return Text::DecodeUtf8(GetRijndaelManaged(PadKey(keyText)).Decrypt(*bytes));
    });
}

std::optional<std::string> AesEncryptorBase64(std::string_view text, std::string_view keyText) {
    return LoggingFailure("aes encryptor error",
                          [&] { return Crypto::ToBase64(GetRijndaelManaged(PadKey(keyText)).Encrypt(text)); });
}

void DebugLog(std::string_view text) {
    // The configuration is tested before it is read, so a call made before there is one does
    // nothing.
    if (TavikMain::tavikSDKConfig && TavikMain::tavikSDKConfig->debug) Console::Info(text);
}

}  // namespace TavikCommon
