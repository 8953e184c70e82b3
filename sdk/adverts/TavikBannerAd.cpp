#include "sdk/adverts/TavikBannerAd.h"

#include "sdk/adverts/TavikMediationManager.h"

void TavikBannerAd::InitializeBannerAds(const std::string& unitId, BannerPosition position) {
    bannerAdUnitId = unitId;
    pos = position;
    MediationService& service = MediationService::Current();
    service.CreateBanner(bannerAdUnitId, pos);
    service.SetBannerBackground(bannerAdUnitId, Color::Rgb(0xffffff));
    if (std::exchange(subscribed, true)) return;
    service.Subscribe(AdFormat::Banner,
                      {
                          .loaded = std::bind_front(&TavikBannerAd::OnBannerAdLoadedEvent, this),
                          .loadFailed = std::bind_front(&TavikBannerAd::OnBannerAdLoadFailedEvent, this),
                          .clicked = std::bind_front(&TavikBannerAd::OnBannerAdClickedEvent, this),
                          .revenuePaid = std::bind_front(&TavikBannerAd::OnBannerAdRevenuePaidEvent, this),
                          .expanded = std::bind_front(&TavikBannerAd::OnBannerAdExpandedEvent, this),
                          .collapsed = std::bind_front(&TavikBannerAd::OnBannerAdCollapsedEvent, this),
                      });
}

void TavikBannerAd::ShowBanner() const {
    MediationService::Current().ShowBanner(bannerAdUnitId);
}

void TavikBannerAd::HideBanner() const {
    MediationService::Current().HideBanner(bannerAdUnitId);
}

void TavikBannerAd::OnBannerAdLoadedEvent(const std::string& unitId, const AdInfo&) {
    TavikMediationManager::LogAdLoad(adtype, unitId);
}

void TavikBannerAd::OnBannerAdLoadFailedEvent(const std::string& unitId, const AdError& error) {
    TavikMediationManager::LogAdLoadFail(adtype, unitId, error);
}
