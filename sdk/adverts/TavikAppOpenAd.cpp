#include "sdk/adverts/TavikAppOpenAd.h"

#include "engine/core/Console.h"
#include "sdk/adverts/TavikMediationManager.h"

void TavikAppOpenAd::InitializeAppOpenAds(const std::string& aid) {
    SetUp(aid, {
                   .loaded = std::bind_front(&TavikAppOpenAd::OnAdLoadedEvent, this),
                   .loadFailed = std::bind_front(&TavikAppOpenAd::OnAdLoadFailedEvent, this),
                   .displayed = std::bind_front(&TavikAppOpenAd::OnAdDisplayedEvent, this),
                   .displayFailed = std::bind_front(&TavikAppOpenAd::OnAdDisplayFailedEvent, this),
                   .clicked = std::bind_front(&TavikAppOpenAd::OnAdClickedEvent, this),
                   .hidden = std::bind_front(&TavikAppOpenAd::OnAdHiddenEvent, this),
                   .revenuePaid = std::bind_front(&TavikAppOpenAd::OnAdRevenuePaidEvent, this),
               });
    LoadAppOpen();
}

void TavikAppOpenAd::ShowAppOpenAd(Action closingAction) {
    if (!appOpenReady) return Console::Error("TavikSDK-> The App OpenAd is not ready.");
    onAdHiddenEventAction = std::move(closingAction);
    Show();
}

void TavikAppOpenAd::OnAdLoadedEvent(const std::string& unitId, const AdInfo&) {
    appOpenReady = true;
    Loaded(unitId);
}

void TavikAppOpenAd::OnAdDisplayedEvent(const std::string& unitId, const AdInfo& info) {
    TavikMediationManager::LogAdShow(adtype, unitId, info);
}

void TavikAppOpenAd::Spent() {
    appOpenReady = false;
    Ended(onAdHiddenEventAction);
}
