#include "sdk/adverts/TavikRewardedAd.h"

#include "sdk/adverts/TavikMediationManager.h"
#include "sdk/attribution/TavikThirdUpload.h"
#include "sdk/common/TavikCommon.h"

void TavikRewardedAd::InitializeRewardedAds(const std::string& unitId) {
    SetUp(unitId, {
                      .loaded = std::bind_front(&TavikRewardedAd::OnRewardedAdLoadedEvent, this),
                      .loadFailed = std::bind_front(&TavikRewardedAd::OnRewardedAdLoadFailedEvent, this),
                      .displayed = std::bind_front(&TavikRewardedAd::OnRewardedAdDisplayedEvent, this),
                      .displayFailed = std::bind_front(&TavikRewardedAd::OnRewardedAdFailedToDisplayEvent, this),
                      .clicked = std::bind_front(&TavikRewardedAd::OnRewardedAdClickedEvent, this),
                      .hidden = std::bind_front(&TavikRewardedAd::OnRewardedAdHiddenEvent, this),
                      .receivedReward = std::bind_front(&TavikRewardedAd::OnRewardedAdReceivedRewardEvent, this),
                      .revenuePaid = std::bind_front(&TavikRewardedAd::OnRewardedAdRevenuePaidEvent, this),
                  });
    LoadRewardedAd();
}

void TavikRewardedAd::ShowRewardedAd(Action OnRewardedAction, Action AdHiddenEventAction) {
    onRewardedAdReceivedRewardEventAction = std::move(OnRewardedAction);
    onRewardedAdHiddenEventAction = std::move(AdHiddenEventAction);
    Show();
}

void TavikRewardedAd::OnRewardedAdDisplayedEvent(const std::string& unitId, const AdInfo& info) {
    TavikMediationManager::LogAdShow(adtype, unitId, info);
    TavikThirdUpload::instance.IncRevenue(static_cast<float>(info.revenue));
}

void TavikRewardedAd::OnRewardedAdReceivedRewardEvent(const std::string&, const AdInfo&) {
    if (onRewardedAdReceivedRewardEventAction) TavikCommon::DelayRunActionNext(onRewardedAdReceivedRewardEventAction);
}
