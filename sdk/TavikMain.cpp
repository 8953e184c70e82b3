#include "sdk/TavikMain.h"

#include "engine/core/Console.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registration.h"
#include "sdk/adverts/TavikMediationManager.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/analytics/TavikSDKHeartbeat.h"
#include "sdk/attribution/TavikAttributionManager.h"
#include "sdk/attribution/TavikThirdUpload.h"

REGISTER_COMPONENT(TavikMain, Component)

void TavikMain::OnCreate() {
    if (instance) return GetNode()->Destroy();
    GetNode()->KeepAcrossScenes();
    instance = this;
}

void TavikMain::OnFrame() {
    TavikData::instance.UpdateSend();
}

void TavikMain::Init(std::optional<TavikSDKConfig> config, InitCallback callback) {
    if (!config) return;
    initCallback = std::move(callback);
    tavikSDKConfig = std::move(config);
    TavikAttributionManager::instance.start(GetNode()->name, tavikSDKConfig->GetPlatformInfo().attributionAppkey,
                                            tavikSDKConfig->debug, Handler<int>(this, &TavikMain::NextMediation));
}

void TavikMain::NextMediation(int /*status*/) {
    const TavikSDKConfig& config = tavikSDKConfig.value();
    tavikLogInfo.emplace(config.tavikInput.appName);
    const PlatformInfo& keys = config.GetPlatformInfo();
    TavikMediationManager::instance.Init(keys.maxKey, keys.rid, keys.iid, keys.bid, keys.aid, config.pos, config.debug,
                                         Handler<const std::string&>(this, &TavikMain::SDKInitFinish));
}

void TavikMain::SDKInitFinish(const std::string& /*result*/) {
    Console::Info("Tavik SDKInitFinish and game_start and restore the adjust");
    TavikAttributionManager::instance.ReadOldInfo();
    TavikThirdUpload::instance.Init(tavikSDKConfig.value().GetPlatformInfo());
    TavikData::Log("game_start", {{"version", std::string(SDK_VERSION)},
                                  {"debug", tavikSDKConfig.value().debug ? "True" : "False"},
                                  {"secretKey", TavikSDKConfig::secretKey}});
    TavikSDKHeartbeat::instance.StartToSend();
    if (initCallback) initCallback("ok");
}

void TavikMain::AttributionInfoFinish() {
    const TavikAttributionInfo& info = TavikAttributionManager::instance.info.value();
    if (tavikLogInfo) tavikLogInfo->attrid = info.adid;
    if (attributionInfoCallback) attributionInfoCallback(info);
}
