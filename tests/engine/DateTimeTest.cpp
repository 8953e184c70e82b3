/*
 * Checks that DateTime counts seconds correctly over day, leap-year and century limits, and that
 * Parse refuses text that strays from the form ToString writes.
 */
#include "engine/core/DateTime.h"

#include "tests/support/Test.h"

namespace {

DateTime At(std::string_view text) {
    // value() throws when Parse refuses the text, which fails the test.
    return DateTime::Parse(text).value();
}

TEST(DateTime, CountsAcrossDaysAndYears) {
    EXPECT_EQ(DateTime{}.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(At("2028-02-28 23:59:59").AddSeconds(1).ToString(), "2028-02-29 00:00:00");
    EXPECT_EQ(At("2027-01-01 00:00:00").AddSeconds(-1).ToString(), "2026-12-31 23:59:59");
    EXPECT_EQ(At("2026-05-06 07:08:09").Date(), At("2026-05-06 00:00:00"));
    // 25 of these years divide by four, but 2100 is no leap year: 36500 + 24 days.
    EXPECT_EQ(At("2126-01-01 00:00:00") - At("2026-01-01 00:00:00"), 36524 * DateTime::kSecondsPerDay);
}

TEST(DateTime, ReadsOnlyItsOwnForm) {
    for (const char* text :
         {"", "2026-01-31", "2026-01-31T23:59:59", "2026-01-31 23:59:59 ", "2026-02-29 00:00:00", "2026-13-01 00:00:00",
          "0000-12-31 00:00:00", "2026-01-31 24:00:00", "2026-01-31 23:60:00", "2026-01-31 23:59:-1"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
