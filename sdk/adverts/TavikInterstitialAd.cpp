#include "sdk/adverts/TavikInterstitialAd.h"

#include "engine/core/Console.h"
#include "sdk/adverts/TavikMediationManager.h"

void TavikInterstitialAd::InitializeInterstitialAds(const std::string& unitId) {
    using Self = TavikInterstitialAd;
    SetUp(unitId, {
                      .loaded = std::bind_front(&Self::OnInterstitialLoadedEvent, this),
                      .loadFailed = std::bind_front(&Self::OnInterstitialLoadFailedEvent, this),
                      .displayed = std::bind_front(&Self::OnInterstitialDisplayedEvent, this),
                      .displayFailed = std::bind_front(&Self::OnInterstitialAdFailedToDisplayEvent, this),
                      .clicked = std::bind_front(&Self::OnInterstitialClickedEvent, this),
                      .hidden = std::bind_front(&Self::OnInterstitialHiddenEvent, this),
                  });
    LoadInterstitial();
}

void TavikInterstitialAd::ShowInterstitial(Action closingAction) {
    onInterstitialHiddenEventAction = std::move(closingAction);
    Show();
}

void TavikInterstitialAd::OnInterstitialDisplayedEvent(const std::string& unitId, const AdInfo& info) {
    TavikMediationManager::LogAdShow(adtype, unitId, info);
    Console::Info("OnInterstitialDisplayedEvent -----");
}

void TavikInterstitialAd::OnInterstitialAdFailedToDisplayEvent(const std::string&, const AdError&) {
    Ended(onInterstitialHiddenEventAction);
}
