#pragma once

#include "sdk/adverts/TavikFullScreenAd.h"

// The advert that the player watches for a reward.
class TavikRewardedAd : public TavikFullScreenAd {
public:
    TavikRewardedAd() : TavikFullScreenAd(AdFormat::Rewarded, "reward") {}

    void InitializeRewardedAds(const std::string& unitId);
    void LoadRewardedAd() const { Load(); }
    // May be asked at any time, also before the SDK is started.
    bool IsRewardedAdReady() const { return IsReady(); }
    // The first action runs if the reward is earned; the second when the advert is over, also when it could not be
    // displayed. They replace those of an earlier call. The caller checks readiness.
    void ShowRewardedAd(Action OnRewardedAction, Action AdHiddenEventAction);

private:
    void OnRewardedAdLoadedEvent(const std::string& unitId, const AdInfo&) { Loaded(unitId); }
    void OnRewardedAdLoadFailedEvent(const std::string& unitId, const AdError& error) { LoadFailed(unitId, error); }
    void OnRewardedAdDisplayedEvent(const std::string& unitId, const AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string&, const AdError&) { Ended(onRewardedAdHiddenEventAction); }
    void OnRewardedAdClickedEvent(const std::string&, const AdInfo&) {}
    void OnRewardedAdHiddenEvent(const std::string&, const AdInfo&) { Ended(onRewardedAdHiddenEventAction); }
    void OnRewardedAdReceivedRewardEvent(const std::string&, const AdInfo&);
    void OnRewardedAdRevenuePaidEvent(const std::string&, const AdInfo&) {}

    Action onRewardedAdReceivedRewardEventAction;
    Action onRewardedAdHiddenEventAction;
};
