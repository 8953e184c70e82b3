#pragma once

#include <optional>
#include <string>

#include "sdk/services/MediationService.h"

// The keys of one platform. An empty unit id leaves that advert format out.
struct PlatformInfo {
    std::string attributionAppkey;
    std::string maxKey;
    // The unit ids: rewarded, interstitial, banner, app-open.
    std::string rid;
    std::string iid;
    std::string bid;
    std::string aid;
    std::string attributionGameStart;
};

// What a configuration text holds (docs/settings.md).
struct TavikInput {
    std::string appName;
    std::optional<PlatformInfo> androidInfo;
    std::optional<PlatformInfo> iosInfo;
};

// The configuration that the SDK is started with.
struct TavikSDKConfig {
    // The text last given to `parse`, still encrypted.
    static inline std::string secretKey;

    TavikInput tavikInput;
    bool usingServer = false;
    BannerPosition pos = BannerPosition::BottomCenter;
    bool debug = false;

    // Logs an error and gives nothing for a text that does not decrypt to a record with its `androidInfo`.
    static std::optional<TavikSDKConfig> parse(const std::string& data, bool usingServer, BannerPosition pos,
                                               bool debug);
    const PlatformInfo& GetPlatformInfo() const { return tavikInput.androidInfo.value(); }
};
