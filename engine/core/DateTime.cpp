/*
 * Converts between date text and a count of seconds since 0001-01-01 00:00:00. Parse checks the
 * shape of the text before it reads numbers at fixed positions, and ToString splits the count back
 * into days and time of day.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kZeroDay = chrono::year{1} / 1 / 1;
constexpr std::string_view kPattern = "0000-00-00 00:00:00";

// Each 0 in the pattern stands for any digit. Texts of another length fail too, so Parse can cut
// out its fields without range checks or stoi errors.
bool FitsPattern(std::string_view text) {
    return std::ranges::equal(text, kPattern, [](char given, char wanted) {
        return wanted == '0' ? given >= '0' && given <= '9' : given == wanted;
    });
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!FitsPattern(text)) return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t length = 2) {
        return std::stoi(std::string(text.substr(at, length)));
    };
    const chrono::year_month_day date = chrono::year{number(0, 4)} / number(5) / number(8);
    const int hour = number(11);
    const int minute = number(14);
    const int second = number(17);
    // The calendar check rejects dates like February 30, and the comparison with kZeroDay rejects
    // year 0000.
    if (!date.ok() || chrono::sys_days{date} < kZeroDay || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // 0001-01-02 00:01:05 gives 86400 + 60 + 5 = 86465.
    return DateTime((chrono::sys_days{date} - kZeroDay).count() * kSecondsPerDay + hour * 3600L + minute * 60L +
                    second);
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date = kZeroDay + chrono::days{seconds / kSecondsPerDay};
    const std::int64_t time = seconds % kSecondsPerDay;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, time / 3600, time / 60 % 60, time % 60);
}

DateTime DateTime::Date() const {
    return DateTime(seconds - seconds % kSecondsPerDay);
}
