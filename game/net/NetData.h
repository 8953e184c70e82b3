#pragma once

#include <optional>
#include <string>
#include <string_view>

// The device's identity with the game server: NetData.json. The two credentials are stored sealed with the device's
// key.
struct NetData {
    // Nothing for a text that is no identity, or was sealed on another device. Plain numbers are accepted as
    // credentials.
    static std::optional<NetData> FromJson(std::string_view text);
    std::string ToJson() const;

    // These three are 0 before registration.
    int cacheUserId = 0;
    int cacheSecretkey = 0;
    int cacheToken = 0;
    std::string cacheDeviceId;
    std::string cacheVersion;
};
