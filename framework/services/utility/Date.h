#pragma once

#include <chrono>
#include <string>
#include <string_view>

// Dates by the device's clock. Time stamps are milliseconds since 1970, as text.
namespace Corvane::Utility::Date {

// A reading of a clock, without a time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// In local time. Throws for a text that is no time stamp.
DateTime GetDateTimeByTimestamp(std::string_view timestamp);
std::string GetTimeStamp();
// Takes the reading as it stands, without converting it to UTC.
std::string GetTimeStamp(DateTime time);
// False at the first call of each local day under that stored-setting key, and true after it.
bool IsToday(const std::string& key);
// Whole days between the two dates, whatever the times of day.
int DateDiff(DateTime start, DateTime end);

}  // namespace Corvane::Utility::Date
