#pragma once

#include <string>

#include "sdk/services/MediationService.h"

// The advert strip at a fixed place of the screen. It loads by itself, and a failed load is not tried again.
class TavikBannerAd {
public:
    const std::string adtype = "banner";
    // Empty until the format is set up.
    std::string bannerAdUnitId;
    BannerPosition pos = BannerPosition::BottomCenter;

    void InitializeBannerAds(const std::string& unitId, BannerPosition position);
    void ShowBanner() const;
    void HideBanner() const;

private:
    void OnBannerAdLoadedEvent(const std::string& unitId, const AdInfo&);
    void OnBannerAdLoadFailedEvent(const std::string& unitId, const AdError& error);
    void OnBannerAdClickedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdRevenuePaidEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdExpandedEvent(const std::string&, const AdInfo&) {}
    void OnBannerAdCollapsedEvent(const std::string&, const AdInfo&) {}

    bool subscribed = false;
};
