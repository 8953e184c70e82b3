/*
 * Checks the SDK's shared helpers: deferred actions by running frames, and encryption and time
 * conversion by plain calls.
 */
#include <thread>

#include "engine/core/Clock.h"
#include "sdk/common/TavikCommon.h"
#include "tests/sdk/SdkTest.h"

using namespace TavikCommon;

namespace {

class Common : public SdkTest {};

}  // namespace

TEST_F(Common, ActionsFromAnotherThreadRunLaterOnTheMainThreadInOrder) {
    std::vector<int> order;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::jthread([&] {
        for (const int number : {1, 2, 3}) {
            // The number is copied because the action outlives its loop round; a 0 would betray
            // the wrong thread.
            DelayRunActionNext([&, number] { order.push_back(std::this_thread::get_id() == mainThread ? number : 0); });
        }
    }).join();

    test::RunFrames();
    EXPECT_THAT(order, testing::IsEmpty());
    test::RunFrames();
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
}

TEST_F(Common, ADelayFollowsTheGamesSpeed) {
    bool ran = false;
    Clock::SetTimeScale(2);
    DelayRunActionDelay([&] { ran = true; }, 2);
    // At double speed 0.9 seconds count as 1.8, short of the delay of 2; the next 0.2 bring it to
    // 2.2.
    test::RunSeconds(0.9f);
    EXPECT_FALSE(ran);
    test::RunSeconds(0.2f);
    EXPECT_TRUE(ran);
}

TEST_F(Common, KeyTextsArePaddedButNeverCut) {
    // A short key is filled with the character 0 up to 16 bytes.
    EXPECT_EQ(AesDecryptorBase64(AesEncryptorBase64("Grüße, 世界", "abc").value(), "abc0000000000000"), "Grüße, 世界");

    test::ExpectError("aes encryptor error");
    test::ExpectError("key");
    // Twenty characters do not fit, and the result is empty rather than made with a shortened key.
    EXPECT_EQ(AesEncryptorBase64("text", "twenty-characters-20"), std::nullopt);
}

TEST_F(Common, TimestampsCountSecondsInUtc) {
    using namespace std::chrono;
    const auto date = sys_days(2001y / September / 9) + 1h + 46min + 40s;
    // The fraction of a second is dropped, not rounded.
    EXPECT_EQ(ToTimestamp(date + 900ms), 1'000'000'000);
    EXPECT_TRUE(FromTimestamp(1'000'000'000) == date);
}
