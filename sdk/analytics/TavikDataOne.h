#pragma once

#include <string>

#include "sdk/analytics/AnalyticsJson.h"

// One queued analytics event.
struct TavikDataOne {
    std::string eventName;
    EventParams paramsMap;

    // Its record, with the time, the device's values and the next record number of this moment. Before the SDK has been
    // started the device's members are left out.
    EventRecord getDict() const;
};
