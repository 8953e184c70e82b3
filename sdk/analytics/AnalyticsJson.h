#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"

// An event's parameters. A missing value is left out of the record; an empty one is sent.
using EventParams = OrderedMap<std::string, std::optional<std::string>>;
// One flat record of the log service.
using EventRecord = OrderedMap<std::string, std::string>;

// A record has no empty members.
void FilterAndAdd(EventRecord& record, const std::string& key, const std::string& value);

// The log service's JSON: compact, in plain ASCII, and every value a text.
namespace AnalyticsJson {

std::string WriteParams(const EventParams& params);
std::string WriteBatch(const std::vector<EventRecord>& records);
// A batch as the log may show it: without the configuration text and the device's ids.
std::string MaskSecrets(const std::string& batch);

}  // namespace AnalyticsJson
