#pragma once

#include "sdk/adverts/TavikFullScreenAd.h"

// The advert shown when the application comes to the front. It keeps its own account of being ready.
class TavikAppOpenAd : public TavikFullScreenAd {
public:
    TavikAppOpenAd() : TavikFullScreenAd(AdFormat::AppOpen, "appopen") {}

    void InitializeAppOpenAds(const std::string& aid);
    void LoadAppOpen() const { Load(); }
    bool IsAppOpenAdReady() const { return appOpenReady; }
    // While it is not ready this only logs an error.
    void ShowAppOpenAd(Action closingAction);

private:
    void OnAdLoadedEvent(const std::string& unitId, const AdInfo&);
    void OnAdLoadFailedEvent(const std::string& unitId, const AdError& error) { LoadFailed(unitId, error); }
    void OnAdDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void OnAdDisplayFailedEvent(const std::string&, const AdError&) { Spent(); }
    void OnAdHiddenEvent(const std::string&, const AdInfo&) { Spent(); }
    void OnAdClickedEvent(const std::string&, const AdInfo&) {}
    void OnAdRevenuePaidEvent(const std::string&, const AdInfo&) {}
    void Spent();

    std::atomic<bool> appOpenReady = false;
    Action onAdHiddenEventAction;
};
