#pragma once

#include <string>

#include "sdk/analytics/AnalyticsJson.h"

// The device and session that every analytics record names.
struct TavikLogInfo {
    explicit TavikLogInfo(std::string appName);

    EventRecord toDict() const;
    // The advertising id and the system's id; empty when the device does not give one.
    static std::string GetGaid();
    static std::string GetAndroidID();

    std::string gameName;
    // The package identifier.
    std::string pn;
    std::string appVersion;
    std::string deviceid;
    std::string platform = "android";
    std::string idfa;
    std::string uid;
    std::string sessionId;
    std::string idfv;
    std::string android_id;
    // The attribution service's device id, once it is known.
    std::string attrid;
};
