/*
 * Turns an event into a form and posts it to the game's HTTP API. The shorter SendEvent() forms
 * wrap their arguments in Parameters and end in the last one, which fills the form and starts the
 * request as a routine. The caller does not wait for the reply and is not told of a failure.
 */
#include "framework/services/DataAnalytics.h"

#include "engine/core/Console.h"
#include "framework/core/GI.h"
#include "framework/core/IRoutineManager.h"
#include "framework/services/HttpController.h"

namespace {

WebForm ReportForm(const std::string& eventName) {
    WebForm form;
    form.AddField("method", "report");
    form.AddField("eventname", eventName);
    return form;
}

void AddParameter(WebForm& form, const std::string& name, const std::any& value) {
    // The pointer form of any_cast gives null for another type, and the type must match exactly: a
    // long or a bool is no int and ends in the warning.
    if (const auto* number = std::any_cast<int>(&value)) {
        form.AddField(name, *number);
    } else if (const auto* text = std::any_cast<std::string>(&value)) {
        form.AddField(name, *text);
    } else if (const auto* literal = std::any_cast<const char*>(&value)) {
        form.AddField(name, *literal);
    } else {
        Console::Warning(name + " params type error,just support int,string");
    }
}

}  // namespace

IDataAnalytics& DataAnalytics::Instance() {
    static DataAnalytics instance;
    return instance;
}

void DataAnalytics::SendEvent(const std::string& eventName) {
    SendEvent(eventName, Parameters());
}

void DataAnalytics::SendEvent(const std::string& eventName, const std::string& name, const std::string& value) {
    SendEvent(eventName, Parameters{{name, value}});
}

void DataAnalytics::SendEvent(const std::string& eventName, const std::string& name, int value) {
    SendEvent(eventName, Parameters{{name, value}});
}

void DataAnalytics::SendEvent(const std::string& eventName, const Parameters& parameters) {
    WebForm form = ReportForm(eventName);
    for (const auto& [name, value] : parameters) AddParameter(form, name, value);
    // Its type selects the HttpPost() overload for text replies; a bare {} would fit the map
    // overload as well.
    const Corvane::IHttpController::TextCallback ignore;
    GI::RoutineMgr().StartRoutine(GI::Http().HttpPost("DataAnalyticsAPI", std::move(form), ignore, ignore));
}
