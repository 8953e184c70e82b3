/*
 * Starts the attribution service and turns each change it reports into a stored record, an
 * analytics event and a notice to TavikMain. The report may come on any thread, so
 * AttributionChangedDelegate only queues Apply, which does the work on the main thread.
 * ReadOldInfo takes a shorter path for a stored record: it fills `info` and notifies TavikMain,
 * but logs no event and writes nothing.
 */
#include "sdk/attribution/TavikAttributionManager.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/platform/StoredSettings.h"
#include "sdk/TavikMain.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/common/MainThreadDispatcher.h"

namespace {

constexpr const char* kServiceEdition = "local-1";

}  // namespace

TavikAttributionManager TavikAttributionManager::instance;

void TavikAttributionManager::start(const std::string& name, const std::string& attributionAppkey, bool debug,
                                    const std::function<void(int)>& nextOne) {
    using enum AttributionConfig::Environment;
    using enum AttributionConfig::LogLevel;
    Console::Info("ready to init TavikAdjustManager");
    AttributionService::Current().Start({
        .appToken = attributionAppkey,
        .environment = debug ? Sandbox : Production,
        .logLevel = debug ? Verbose : Info,
        .onAttributionChanged = std::bind_front(&TavikAttributionManager::AttributionChangedDelegate, this),
        .receiverName = name,
    });
    nextOne(0);
}

void TavikAttributionManager::AttributionChangedDelegate(const Attribution& attribution) {
    MainThreadDispatcher::Enqueue(Apply(attribution));
}

// Takes the attribution by value because the routine runs after the delegate has returned, when
// the service's reference may no longer be valid.
Routine TavikAttributionManager::Apply(Attribution attribution) {
    const std::optional<std::string> deviceId = AttributionService::Current().DeviceId();
    info =
        TavikAttributionInfo{deviceId.value_or(""), attribution.network.value_or(""), attribution.campaign.value_or(""),
                             attribution.adgroup.value_or(""), attribution.creative.value_or("")};
    SaveInfo();
    // The event passes absent values on as absent, while the stored record above turns them into
    // empty strings.
    TavikData::Log("attr_on", {{"attr_name", "adjust"},
                               {"attr_version", kServiceEdition},
                               {"attr_id", deviceId},
                               {"network", attribution.network},
                               {"campaign", attribution.campaign},
                               {"adgroup", attribution.adgroup},
                               {"creative", attribution.creative}});
    TavikMain::instance->AttributionInfoFinish();
    co_return;
}

void TavikAttributionManager::SaveInfo() const {
    // `info` must be set first, since value() throws on an empty optional.
    StoredSettings::Set(SAVE_ATTRIBUTION_KEY, info.value().ToJson());
}

void TavikAttributionManager::ReadOldInfo() {
    const std::string text = StoredSettings::Get(SAVE_ATTRIBUTION_KEY).value_or("");
    if (text.empty()) return;
    try {
        info = TavikAttributionInfo::FromJson(text);
    } catch (const std::runtime_error&) {
        // The assignment did not take place, so `info` keeps what it held, and TavikMain is not
        // notified.
        return Console::Warning("The stored attribution is damaged and is ignored");
    }
    TavikMain::instance->AttributionInfoFinish();
}
