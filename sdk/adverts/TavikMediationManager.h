#pragma once

#include <functional>
#include <string>

#include "sdk/adverts/TavikAppOpenAd.h"
#include "sdk/adverts/TavikBannerAd.h"
#include "sdk/adverts/TavikInterstitialAd.h"
#include "sdk/adverts/TavikRewardedAd.h"

// Starts the mediation service and owns a wrapper for each advert format. The wrappers exist before the SDK is started.
class TavikMediationManager {
public:
    static TavikMediationManager instance;

    TavikBannerAd tavikBannerAd;
    TavikRewardedAd tavikRewardedAd;
    TavikInterstitialAd tavikInterstitialAd;
    TavikAppOpenAd tavikAppOpenAd;

    // Returns at once. When the service is up, each format that has a unit id (rewarded, interstitial, banner,
    // app-open) is set up and the callback gets "finish".
    void Init(const std::string& maxKey, const std::string& rid, const std::string& iid, const std::string& bid,
              const std::string& oid, BannerPosition pos, bool debug,
              std::function<void(const std::string&)> finishCallback);

    // Each queues an analytics event.
    static void LogAdLoad(const std::string& adtype, const std::string& unitId);
    static void LogAdLoadFail(const std::string& adtype, const std::string& unitId, const AdError& error);
    static void LogAdShow(const std::string& adtype, const std::string& unitId, const AdInfo& info);

private:
    // That of the latest Init; empty before the first.
    Action onSdkInitialized;
};
