#pragma once

#include "engine/motion/Routine.h"
#include "sdk/services/AttributionService.h"

// An attribution service that asks nobody: on an installation's first run it reports that the player came unprompted.
class LocalAttribution : public AttributionService, public Tracked {
public:
    // Tests change these.
    struct Behaviour {
        // It then has no device id and never reports.
        bool failToStart = false;
        // Real seconds of frame time before the report.
        float latency = 0;
        Attribution attribution{.network = "Organic"};
    };
    static Behaviour behaviour;

    void Start(AttributionConfig config) override;
    std::optional<std::string> DeviceId() const override { return deviceId; }

private:
    static Routine ReportOnce(AttributionConfig config);

    std::optional<std::string> deviceId;
};
