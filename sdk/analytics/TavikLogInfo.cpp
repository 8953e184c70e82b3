/*
 * Collects the device and session values once, in the constructor, and copies the members' present
 * state into a new record on each toDict call. Members that the constructor leaves empty can be
 * filled in later and then show up in the next record.
 */
#include "sdk/analytics/TavikLogInfo.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "sdk/common/TavikCommon.h"

namespace {

constexpr int kSessionSuffixes = 100;

std::string EmptyOnFailure(std::string (*read)()) {
    try {
        return read();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so `deviceid` is ready when
// `sessionId` is built from it. A device "abc" at second 1700000000 with suffix 42 gives
// "abc_1700000000_42".
TavikLogInfo::TavikLogInfo(std::string appName)
    : gameName(std::move(appName)),
      pn(Device::PackageId()),
      appVersion(Device::AppVersion()),
      deviceid(Device::UniqueId()),
      idfa(GetGaid()),
      sessionId(fmt::format("{}_{}_{}", deviceid, TavikCommon::NowTimestamp(), Random::Range(0, kSessionSuffixes))),
      android_id(GetAndroidID()) {}

std::string TavikLogInfo::GetGaid() {
    return EmptyOnFailure(Device::AdvertisingId);
}

std::string TavikLogInfo::GetAndroidID() {
    return EmptyOnFailure(Device::SystemId);
}

EventRecord TavikLogInfo::toDict() const {
    EventRecord record;
    FilterAndAdd(record, "gameName", gameName);
    FilterAndAdd(record, "deviceId", deviceid);
    FilterAndAdd(record, "package", pn);
    FilterAndAdd(record, "appVersion", appVersion);
    FilterAndAdd(record, "platform", platform);
    FilterAndAdd(record, "idfa", idfa);
    FilterAndAdd(record, "uid", uid);
    FilterAndAdd(record, "idfv", idfv);
    FilterAndAdd(record, "androidId", android_id);
    FilterAndAdd(record, "attrid", attrid);
    FilterAndAdd(record, "sessionId", sessionId);
    return record;
}
