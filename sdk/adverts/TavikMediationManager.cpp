#include "sdk/adverts/TavikMediationManager.h"

#include "engine/core/Console.h"
#include "engine/data/Numbers.h"
#include "sdk/adverts/TavikAdSettings.h"
#include "sdk/analytics/TavikData.h"

namespace {

void LogAdEvent(const char* eventName, const std::string& adtype, const std::string& unitId,
                const EventParams& details = {}) {
    EventParams params{{"mediationType", "max"}, {"unitId", unitId}, {"adtype", adtype}};
    for (const auto& [key, value] : details) params[key] = value;
    TavikData::Log(eventName, std::move(params));
}

}  // namespace

TavikMediationManager TavikMediationManager::instance;

void TavikMediationManager::Init(const std::string& maxKey, const std::string& rid, const std::string& iid,
                                 const std::string& bid, const std::string& oid, BannerPosition pos, bool debug,
                                 std::function<void(const std::string&)> finishCallback) {
    Console::Info("ready init the TavikMaxManager");
    TavikAdSettings::SetDataProcessingOptions();

    MediationService& service = MediationService::Current();
    // It runs a copy, since the finish callback may call Init again.
    if (!onSdkInitialized) service.SubscribeInitialized([this] { Action{onSdkInitialized}(); });
    onSdkInitialized = [=, this, finishCallback = std::move(finishCallback)] {
        Console::Info("TavikMaxManager OnSdkInitializedEvent");
        if (debug) MediationService::Current().ShowDebugger();
        if (!rid.empty()) tavikRewardedAd.InitializeRewardedAds(rid);
        if (!iid.empty()) tavikInterstitialAd.InitializeInterstitialAds(iid);
        if (!bid.empty()) tavikBannerAd.InitializeBannerAds(bid, pos);
        if (!oid.empty()) tavikAppOpenAd.InitializeAppOpenAds(oid);
        finishCallback("finish");
    };

    service.SetSdkKey(maxKey);
    if (debug) service.SetVerboseLogging(true);
    service.Initialize();
}

void TavikMediationManager::LogAdLoad(const std::string& adtype, const std::string& unitId) {
    LogAdEvent("ad_load", adtype, unitId);
}

void TavikMediationManager::LogAdLoadFail(const std::string& adtype, const std::string& unitId, const AdError& error) {
    LogAdEvent("ad_load_fail", adtype, unitId, {{"code", std::to_string(error.code)}, {"message", error.message}});
}

void TavikMediationManager::LogAdShow(const std::string& adtype, const std::string& unitId, const AdInfo& info) {
    LogAdEvent("ad_show", adtype, unitId,
               {{"network_firm_id", info.networkName},
                {"adsource_id", info.adUnitIdentifier},
                {"network_placement_id", info.placement},
                {"ecpm", Numbers::ShortestText(info.revenue)}});
}
