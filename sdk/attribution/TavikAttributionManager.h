#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/Routine.h"
#include "sdk/attribution/TavikAttributionInfo.h"
#include "sdk/services/AttributionService.h"

// Starts the attribution service, and keeps what it last reported from run to run.
class TavikAttributionManager {
public:
    static constexpr const char* SAVE_ATTRIBUTION_KEY = "TAVIK_SDK_ADJUSTINFO";
    static TavikAttributionManager instance;

    // Absent until one is reported or restored.
    std::optional<TavikAttributionInfo> info;

    // Calls `nextOne` with 0 before it returns, without waiting for an attribution.
    void start(const std::string& name, const std::string& attributionAppkey, bool debug,
               const std::function<void(int)>& nextOne);
    // From any thread.
    void AttributionChangedDelegate(const Attribution& attribution);
    // Applies the stored attribution, if there is one. A damaged record counts as none.
    void ReadOldInfo();

private:
    Routine Apply(Attribution attribution);
    void SaveInfo() const;
};
