/*
 * Offers the reporting of game events through an interface and one shared implementation. The
 * short SendEvent() forms carry one parameter or none, and the Parameters form carries any number;
 * errors and warnings are sent as events too. The implementation holds no data of its own, so it
 * keeps nothing from one call to the next.
 */
#pragma once

#include <any>
#include <string>

#include "engine/data/OrderedMap.h"

// Reports named events to the game's HTTP API, whatever comes of it.
class IDataAnalytics {
public:
    // Whole numbers and texts are sent; any other value is left out with a warning.
    using Parameters = OrderedMap<std::string, std::any>;

    virtual ~IDataAnalytics() = default;

    virtual std::string ParamLevel() const = 0;
    virtual std::string ParamCoin() const = 0;
    virtual std::string ParamDiamond() const = 0;
    virtual std::string EventLevelUp() const = 0;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& name, const std::string& value) = 0;
    virtual void SendEvent(const std::string& eventName, const std::string& name, int value) = 0;
    virtual void SendEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void SendError(const std::string& reason) = 0;
    virtual void SendWarning(const std::string& reason) = 0;
};

class DataAnalytics final : public IDataAnalytics {
public:
    // Built at the first call and handed out as the interface.
    static IDataAnalytics& Instance();

    std::string ParamLevel() const override { return "paramlevel"; }
    std::string ParamCoin() const override { return "paramcoin"; }
    std::string ParamDiamond() const override { return "paramdiamond"; }
    std::string EventLevelUp() const override { return "eventlevelup"; }

    // The four forms are overridden together; one left out would be hidden by the others when
    // called through this class.
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const std::string& name, const std::string& value) override;
    void SendEvent(const std::string& eventName, const std::string& name, int value) override;
    void SendEvent(const std::string& eventName, const Parameters& parameters) override;
    // SendError("disk full") reports the event "Error" with the parameter "reason" set to "disk
    // full".
    void SendError(const std::string& reason) override { SendEvent("Error", "reason", reason); }
    void SendWarning(const std::string& reason) override { SendEvent("Warning", "reason", reason); }
};
