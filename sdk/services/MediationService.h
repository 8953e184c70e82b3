#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "sdk/services/InstalledService.h"

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen };
enum class BannerPosition { TopCenter, Centered, BottomCenter };

struct AdInfo {
    std::optional<std::string> networkName;
    std::optional<std::string> adUnitIdentifier;
    std::optional<std::string> placement;
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::optional<std::string> message;
};

// What a subscriber hears of one format, whatever the unit. Any of them may be empty.
struct AdCallbacks {
    using OnAd = std::function<void(const std::string& unitId, const AdInfo&)>;
    using OnError = std::function<void(const std::string& unitId, const AdError&)>;

    OnAd loaded;
    OnError loadFailed;
    OnAd displayed;
    OnError displayFailed;
    OnAd clicked;
    OnAd hidden;
    OnAd receivedReward;
    OnAd revenuePaid;
    OnAd expanded;
    OnAd collapsed;
};

// The platform's advertising mediation. No operation reports inside the call itself. The initialised event comes on the
// main thread; a format's callbacks may come on any.
class MediationService : public InstalledService<MediationService> {
public:
    virtual void SubscribeInitialized(std::function<void()> handler) = 0;
    virtual void Subscribe(AdFormat format, AdCallbacks callbacks) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    // The initialised event follows, if all goes well.
    virtual void Initialize() = 0;
    virtual void ShowDebugger() = 0;

    // For the formats that cover the screen. Loading ends in `loaded` or `loadFailed`. Showing ends in `displayFailed`
    // alone, or in `displayed`, `receivedReward` if that was earned, and `hidden`.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    // A banner starts hidden and loads by itself.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
};
