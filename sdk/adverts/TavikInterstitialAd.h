#pragma once

#include "sdk/adverts/TavikFullScreenAd.h"

// The advert shown in a break of the game.
class TavikInterstitialAd : public TavikFullScreenAd {
public:
    TavikInterstitialAd() : TavikFullScreenAd(AdFormat::Interstitial, "interstitial") {}

    void InitializeInterstitialAds(const std::string& unitId);
    void LoadInterstitial() const { Load(); }
    bool IsInterstitialReady() const { return IsReady(); }
    // The caller checks readiness.
    void ShowInterstitial(Action closingAction);

private:
    void OnInterstitialLoadedEvent(const std::string& unitId, const AdInfo&) { Loaded(unitId); }
    void OnInterstitialLoadFailedEvent(const std::string& unitId, const AdError& error) { LoadFailed(unitId, error); }
    void OnInterstitialDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdError&);
    void OnInterstitialClickedEvent(const std::string&, const AdInfo&) {}
    void OnInterstitialHiddenEvent(const std::string&, const AdInfo&) { Ended(onInterstitialHiddenEventAction); }

    Action onInterstitialHiddenEventAction;
};
