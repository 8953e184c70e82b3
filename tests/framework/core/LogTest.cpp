/*
 * Checks the log front end and the formatter behind it. Log calls are dropped until a helper is
 * installed, and from then on formatted lines reach the log that the test reads back. The
 * formatter tests compare placeholder patterns with exact text and expect one exception message
 * for bad patterns and another for a null argument list.
 */
#include "framework/core/Log.h"

#include <gmock/gmock.h>

#include "engine/motion/Ease.h"
#include "framework/core/QuillonFrameworkException.h"
#include "tests/support/Test.h"

namespace {

using namespace Corvane;
using testing::ThrowsMessage;

TEST(Log, DropsLinesUnformattedUntilThereIsAHelper) {
    // Index 7 has no argument and would make Format throw, so a quiet return shows that the text
    // is not formatted without a helper.
    Log::Error("{7} would not format", 1);
    Log::SetLogHelper(std::make_shared<DefaultLogHelper>());
    Log::Info("{0} has {1}", "pool", 128);
    // With no arguments the text is taken as it stands; as a pattern, a name in braces would be
    // refused.
    Log::Warning("{braces} stay");
    test::ExpectError("42");
    Log::Error(42);
    EXPECT_THAT(test::LogLines(), testing::ElementsAre("pool has 128", "{braces} stay", "42"));
    EXPECT_THAT([] { DefaultLogHelper().Log(QuillonFrameworkLogLevel{3}, "odd"); },
                ThrowsMessage<QuillonFrameworkException>("odd"));
}

TEST(Format, WritesEachKindOfValue) {
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, while -0.2 becomes 0 without
    // a sign. A positive width pads on the left, a negative one on the right. Rounding may carry
    // into a new group: -999.96 with n1 gives -1,000.0.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
        {Format("{0} {1}", true, Ease::OutBack), "True OutBack"},
        {Format("{{{0}}}", 5), "{5}"},
        {Format("[{0,4}][{0,-4}]", 12), "[  12][12  ]"},
        {Format("{0} {1} {2}", 0.1f, 3.0f, 2147483647.0), "0.1 3 2147483647"},
        {Format("{0:f0} {1:f0} {2:f0}", 2.5f, -2.5f, -0.2f), "3 -3 0"},
        {Format("{0:f1} {1:F2} {2:f}", 0.15f, 99.999, 7), "0.2 100.00 7.00"},
        {Format("{0:n0} {1:n1}", 1234567, -999.96), "1,234,567 -1,000.0"},
        {Format("{0:d2}:{1:D2}:{2:00}", 5, 123, 0), "05:123:00"},
        {Format("{0:0.##} {1:0.##} {2:0.0%} {2:p0}", 1.5f, 2, 0.125f), "1.5 2 12.5% 13%"},
        {Format("{0:x} {0:X4}", 255), "ff 00FF"},
        {Format(std::string(2000, 'x') + "{0}", 1), std::string(2000, 'x') + "1"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesWhatIsMissingOrMalformed) {
    // One argument is passed, so index 1 is already out of range. The others are a null pattern,
    // unpaired braces, a negative index, a name as index and the unknown specifier q.
    for (const char* format : {static_cast<const char*>(nullptr), "{1}", "{0", "0}", "{-1}", "{a}", "{0:q}"}) {
        EXPECT_THAT([&] { Format(format, 1); }, ThrowsMessage<QuillonFrameworkException>("Format is invalid."));
    }
    const std::vector<FormatArg>* missing = nullptr;
    EXPECT_THAT([&] { Format("{0}", missing); }, ThrowsMessage<QuillonFrameworkException>("Args is invalid."));
}

}  // namespace
