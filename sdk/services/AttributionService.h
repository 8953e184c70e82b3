#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/services/InstalledService.h"

// Which advert brought the player.
struct Attribution {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Info };

    std::string appToken;
    Environment environment = Environment::Production;
    LogLevel logLevel = LogLevel::Info;
    // Called whenever the attribution changes, on any thread.
    std::function<void(const Attribution&)> onAttributionChanged;
    // The name of the node that stands for the caller.
    std::string receiverName;
};

// The platform's install attribution.
class AttributionService : public InstalledService<AttributionService> {
public:
    // Returns at once; an attribution arrives later, if ever.
    virtual void Start(AttributionConfig config) = 0;
    // The service's own id for this device, once it has one.
    virtual std::optional<std::string> DeviceId() const = 0;
};
