#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and a time of day in whole seconds, without a time zone. The default is the zero time, 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr std::int64_t kSecondsPerDay = 86400;

    DateTime() = default;
    // From exactly "2026-01-31 23:59:59"; anything else, and a date that does not exist, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    // The same day at midnight.
    DateTime Date() const;
    DateTime AddSeconds(std::int64_t count) const { return DateTime(seconds + count); }
    // In seconds.
    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t seconds) : seconds(seconds) {}

    std::int64_t seconds = 0;
};
