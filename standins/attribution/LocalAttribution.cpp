/*
 * Reports one preset attribution per installation, after a set delay, and derives the device id
 * from a hash of the platform's id.
 */
#include "standins/attribution/LocalAttribution.h"

#include "engine/data/Crypto.h"
#include "engine/platform/Device.h"
#include "engine/platform/StoredSettings.h"

namespace {

constexpr const char* kReportedKey = "LOCAL_ATTRIBUTION_REPORTED";

}  // namespace

LocalAttribution::Behaviour LocalAttribution::behaviour;

void LocalAttribution::Start(AttributionConfig config) {
    if (behaviour.failToStart) return;
    deviceId = Crypto::Hex(Crypto::Md5("attribution:" + Device::UniqueId()));
    ReportOnce(std::move(config)).Start(this);
}

Routine LocalAttribution::ReportOnce(AttributionConfig config) {
    co_await WaitRealSeconds{behaviour.latency};
    if (StoredSettings::Has(kReportedKey)) co_return;
    // Marked before the handler is called, so that one that throws is not called again on the next
    // run.
    StoredSettings::Set(kReportedKey, "1");
    config.onAttributionChanged(behaviour.attribution);
}
