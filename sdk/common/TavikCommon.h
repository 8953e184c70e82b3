#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

// The SDK's stateless helpers.
namespace TavikCommon {

// These may be called from any thread and cannot be cancelled. The action runs on the main thread, never inside the
// call. The delay is in scaled seconds.
void DelayRunActionNext(Action action);
void DelayRunActionDelay(Action action, double delay);

// Whole seconds since 1970-01-01 00:00:00 UTC.
int NowTimestamp();
int ToTimestamp(std::chrono::system_clock::time_point date);
std::chrono::system_clock::time_point FromTimestamp(int seconds);

// AES in ECB mode with PKCS#7 padding. Both directions throw for a key of a length that AES does not take.
struct AesCipher {
    std::string key;

    std::string Encrypt(std::string_view plain) const;
    // Also throws for bytes that were not encrypted under this key.
    std::string Decrypt(std::string_view cipher) const;
};
AesCipher GetRijndaelManaged(std::string keyText);

// The key text is padded with "0" to 16 characters. An error is logged and gives nothing.
std::optional<std::string> AesDecryptorBase64(std::string_view text, std::string_view keyText);
std::optional<std::string> AesEncryptorBase64(std::string_view text, std::string_view keyText);

// Silent unless the SDK was started with debug on.
void DebugLog(std::string_view text);

}  // namespace TavikCommon
