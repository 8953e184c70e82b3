/*
 * Converts between clock readings and millisecond stamps, and compares calendar days. A DateTime
 * carries no time zone, so the local offset is added by hand when a stamp is read. GetTimeStamp
 * does not take it off again, so a stamp that goes through both comes back shifted by that offset.
 */
#include "framework/services/utility/Date.h"

#include <cmath>
#include <ctime>

#include "engine/data/Numbers.h"
#include "engine/platform/StoredSettings.h"

using namespace std::chrono;

namespace Corvane::Utility::Date {
namespace {

// The end of the year 9999.
constexpr double kLastMillisecond = 253'402'300'799'999;

std::tm LocalCalendar(std::time_t time) {
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

}  // namespace

DateTime GetDateTimeByTimestamp(std::string_view timestamp) {
    const double stamp = Numbers::Parse<double>(timestamp);
    // A huge value would overflow the microsecond count in the conversion below.
    if (std::abs(stamp) > kLastMillisecond) throw std::out_of_range("The time stamp is out of range");
    // This is the offset in force at the start of 1970, not at the stamp's own date. With 3600
    // seconds, the stamp "0" reads as 01:00.
    const DateTime localEpoch{seconds(LocalCalendar(0).tm_gmtoff)};
    return localEpoch + round<microseconds>(duration<double, std::milli>(stamp));
}

std::string GetTimeStamp() {
    return GetTimeStamp(DateTime(duration_cast<microseconds>(system_clock::now().time_since_epoch())));
}

std::string GetTimeStamp(DateTime time) {
    return std::to_string(round<milliseconds>(time.time_since_epoch()).count());
}

bool IsToday(const std::string& key) {
    const std::tm now = LocalCalendar(std::time(nullptr));
    // The sizeof counts the terminator too, so there is room for the ten characters and the final
    // zero.
    char today[sizeof "yyyy-MM-dd"] = {};
    std::strftime(today, sizeof today, "%F", &now);
    if (StoredSettings::Get(key) == today) return true;
    StoredSettings::Set(key, today);
    return false;
}

int DateDiff(DateTime start, DateTime end) {
    // Flooring before subtracting makes 23:59 to 00:01 the next day count as 1, and the reverse as
    // -1.
    return static_cast<int>((floor<days>(end) - floor<days>(start)).count());
}

}  // namespace Corvane::Utility::Date
