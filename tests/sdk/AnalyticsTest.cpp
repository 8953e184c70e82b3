/*
 * These tests queue events, let them travel over HTTP to a local receiver and examine the requests
 * and the SDK's log lines. Two clocks matter: batches, retries and heartbeats follow game time,
 * while the network needs real time. The helpers therefore stop game time whenever they wait for
 * the network, so that no timer fires meanwhile. Some tests start the SDK first; others log
 * straight into the queue, which leaves even without a start.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Device.h"
#include "sdk/TavikMain.h"
#include "sdk/analytics/TavikData.h"
#include "standins/attribution/LocalAttribution.h"
#include "tests/sdk/SdkTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

class Analytics : public SdkTest {
protected:
    // Works without Start, because the queue belongs to TavikData and not to the start-up.
    static void QueueEvents(int count) {
        for (int i = 0; i < count; ++i) TavikData::Log("step");
    }

    // Game time stands still meanwhile, so that the machine's speed does not count.
    static void AwaitLine(const std::string& text, int count) {
        Clock::SetTimeScale(0);
        ASSERT_TRUE(test::AwaitInRealTime([&] { return test::Logged(text) >= count; })) << text;
        Clock::SetTimeScale(1);
    }

    // Long enough for a request that was started to arrive.
    std::size_t SettledRequests() {
        Clock::SetTimeScale(0);
        // The condition is never met, so this spends the full 0.1 seconds of real time.
        test::AwaitInRealTime([] { return false; }, 0.1f);
        Clock::SetTimeScale(1);
        return receiver.Requests().size();
    }
};

// Gives the names in the order of the object, which lets the tests fix the order of the fields and
// not only their presence.
std::vector<std::string> MemberNames(const Json::Value& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

}  // namespace

TEST_F(Analytics, TheStartEventAndFirstHeartbeatArriveInOneBatch) {
    // Without attribution no attr_on event joins the batch and no record gets an attrid, so
    // exactly two records are expected.
    LocalAttribution::behaviour.failToStart = true;
    Start(kNoAdverts);
    AwaitRequests(1);

    const test::HttpRequest request = receiver.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/logstores/sdklog/track");
    EXPECT_EQ(request.headers.at("content-type"), "application/json;charset=utf-8");
    EXPECT_EQ(request.headers.at("x-log-apiversion"), "0.6.0");
    // The header must give the length in bytes of the body as sent.
    EXPECT_EQ(request.headers.at("x-log-bodyrawsize"), std::to_string(request.body.size()));

    const Json::Value body = Json::Parse(request.body);
    ASSERT_THAT(MemberNames(body), ElementsAre("__logs__"));
    ASSERT_EQ(body["__logs__"].size(), 2u);
    const Json::Value& start = body["__logs__"][0];
    ASSERT_THAT(MemberNames(start), ElementsAre("gameName", "deviceId", "package", "appVersion", "platform", "idfa",
                                                "androidId", "sessionId", "value", "ev", "clientTs", "logIndex"));
    EXPECT_EQ(start["gameName"], "Quest");
    EXPECT_EQ(start["deviceId"], Device::UniqueId());
    EXPECT_EQ(start["platform"], "android");
    EXPECT_THAT(start["sessionId"].get<std::string>(), MatchesRegex(Device::UniqueId() + "_[0-9]{10}_[0-9]{1,2}"));
    // The value is itself a JSON text. The same record and key encrypt to the same text every
    // time, which is why the expected secretKey can be built again here.
    EXPECT_EQ(start["value"],
              R"({"version":"tavik-newpay-v5","debug":"False","secretKey":")" + Encrypted(kNoAdverts) + "\"}");
    EXPECT_EQ(start["ev"], "game_start");
    // The timestamp travels as text in whole Unix seconds; 30 seconds of slack cover a slow
    // machine.
    EXPECT_NEAR(std::stod(start["clientTs"].get<std::string>()), static_cast<double>(std::time(nullptr)), 30);
    EXPECT_EQ(start["logIndex"], "0");

    const Json::Value& heartbeat = body["__logs__"][1];
    EXPECT_EQ(heartbeat["ev"], "heartbeat");
    EXPECT_EQ(heartbeat["value"], R"({"passTime":"0"})");
    EXPECT_EQ(heartbeat["logIndex"], "1");
}

TEST_F(Analytics, HeartbeatsKeepTheirScheduleAfterASceneChange) {
    Start(kNoAdverts);
    test::WriteContent("Resources/Scenes/Second.xml", "<Scene/>");
    // The heartbeat must outlive the scene in which it was started.
    test::LoadScene("Second");
    // The gap doubles from 10 until it passes 300, which is why 320 occurs once, and then stays at
    // 300.
    for (const int gap : {10, 20, 40, 80, 160, 320, 300, 300}) EXPECT_NEAR(SecondsUntilQueued("heartbeat"), gap, 0.1);

    std::vector<int> passTimes;
    for (const std::string& value : ValuesOf("heartbeat")) {
        passTimes.push_back(std::stoi(Json::Parse(value).at("passTime").get<std::string>()));
    }
    // These are the running sums of the gaps: 0, 10, 30, 70, 150, 310, then 630 after the gap of
    // 320, and 300 more each time. The order is left open because records are read in the order in
    // which requests arrived.
    EXPECT_THAT(passTimes, testing::UnorderedElementsAre(0, 10, 30, 70, 150, 310, 630, 930, 1230));
}

TEST_F(Analytics, ALongQueueLeavesInBatchesFiveSecondsApart) {
    QueueEvents(250);
    test::RunSeconds(2.8f);
    // Each round checks just before and just after a batch is due: 2.8 and 3.3 seconds, then 7.8
    // and 8.3, then 12.8 and 13.3.
    for (const int batch : {0, 1, 2}) {
        EXPECT_EQ(SettledRequests(), static_cast<std::size_t>(batch));
        test::RunSeconds(0.5f);
        AwaitLine("TavikData send success", batch + 1);
        const Json::Value records = Json::Parse(receiver.Requests().at(batch).body)["__logs__"];
        // 250 events make two full batches of 100 and a rest of 50, whose first indexes are 0, 100
        // and 200.
        EXPECT_EQ(records.size(), batch < 2 ? 100u : 50u);
        EXPECT_EQ(records[0]["logIndex"], std::to_string(100 * batch));
        test::RunSeconds(4.5f);
    }
}

TEST_F(Analytics, TheBodyIsPlainAsciiAndTellsMissingFromEmpty) {
    // Logged before any start, so the record lacks the game and device fields.
    TavikData::Log("bare");
    // A value of std::nullopt leaves its member out altogether. The text mixes a slash, which
    // stays as it is, with characters that need escapes; the emoji lies beyond 16 bits and becomes
    // a surrogate pair.
    TavikData::Log("é", {{"gone", std::nullopt}, {"empty", ""}, {"text", "a/\"\\\n\x01\x7fÜ😀"}});

    const std::vector<Json::Value> records = Records();
    EXPECT_THAT(MemberNames(records.at(0)), ElementsAre("value", "ev", "clientTs", "logIndex"));
    EXPECT_EQ(records.at(0)["value"], "{}");
    EXPECT_EQ(records.at(1)["value"], R"({"empty":"","text":"a/\"\\\n\u0001\u007f\u00dc\ud83d\ude00"})");
    // The value is escaped once as JSON and again as a string within the body, so its backslashes
    // are doubled there, while the event name is escaped only once.
    EXPECT_THAT(receiver.Requests().at(0).body, HasSubstr(R"(\\ude00\"}","ev":"\u00e9","clientTs":")"));
}

TEST_F(Analytics, TheQueueTakesAThousandEventsFromAnyThreads) {
    std::atomic<int> accepted = 0;
    std::vector<std::jthread> producers;
    for (int thread = 0; thread < 4; ++thread) {
        producers.emplace_back([&] {
            // Log returns whether the event was taken. Four threads offer 1200 events, so 200 must
            // be refused.
            for (int i = 0; i < 300; ++i) accepted += TavikData::Log("step");
        });
    }
    // Destroying the threads joins them, so the count is final before it is read.
    producers.clear();
    EXPECT_EQ(accepted, 1000);
    EXPECT_EQ(Records().size(), 1000u);
}

TEST_F(Analytics, ARefusedBatchIsTriedFourTimesThreeSecondsApartAndDropped) {
    receiver.SetReply({.status = 500});
    QueueEvents(2);
    // Sends at once instead of waiting for the next regular batch.
    TavikData::instance.SendOneBatch();
    // Each retry is looked for 2.9 and 3.1 seconds after the failure. The first attempt and three
    // retries make four requests.
    for (const int attempt : {1, 2, 3}) {
        AwaitLine("TavikData send fail and retry", attempt);
        test::RunSeconds(2.9f);
        EXPECT_EQ(SettledRequests(), static_cast<std::size_t>(attempt));
        test::RunSeconds(0.2f);
    }
    AwaitLine("TavikData send fail and all retry", 1);
    // Long enough for a fifth attempt or a renewed batch to show itself.
    test::RunSeconds(20);

    ASSERT_EQ(SettledRequests(), 4u);
    // A retry repeats the same bytes, so timestamps and indexes stay those of the first attempt.
    EXPECT_EQ(receiver.Requests()[3].body, receiver.Requests()[0].body);
}

TEST_F(Analytics, ABatchArrivesOnceTheServiceIsBack) {
    // The temporary server is gone at the end of this statement, so its address has no listener
    // and the connection fails.
    AppSettings::Current().analyticsHost = test::HttpServer().Url();
    QueueEvents(1);
    TavikData::instance.SendOneBatch();
    AwaitLine("TavikData send fail and retry", 1);

    // The retry must read the host afresh, or it would go to the dead address again.
    AppSettings::Current().analyticsHost = receiver.Url();
    test::RunSeconds(3.1f);
    AwaitLine("TavikData send success", 1);
    EXPECT_EQ(receiver.Requests().size(), 1u);
}

TEST_F(Analytics, ASilentServiceTimesOutAfterFiveSecondsWhileFramesGoOn) {
    receiver.SetReply({.manner = test::HttpReply::Manner::Silent});
    QueueEvents(1);
    TavikData::instance.SendOneBatch();
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t firstFrame = Clock::FrameCount();
    // Game time stands still in here, so the time-out has to count real time.
    AwaitLine("TavikData send fail and retry", 1);

    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited.count(), 4.9);
    EXPECT_LT(waited.count(), 9);
    // A request that held up the main thread would leave only a handful of frames.
    EXPECT_GT(Clock::FrameCount() - firstFrame, 100);
}

TEST_F(Analytics, TheLogShowsNeitherTheConfigurationTextNorAnId) {
    Start(kAllFormats);
    // The first batch leaves about three seconds after the scene has loaded.
    test::RunSeconds(3.2f);
    AwaitLine("TavikData send success", 1);

    EXPECT_EQ(test::Logged(R"("ev":"game_start")"), 1);
    for (const std::string& secret : {TavikSDKConfig::secretKey, Device::UniqueId(), Device::AdvertisingId(),
                                      Device::SystemId(), AttributionService::Current().DeviceId().value()}) {
        // Finding the text in the request first proves that it is in use, so its absence from the
        // log means something.
        EXPECT_THAT(receiver.Requests().at(0).body, HasSubstr(secret));
        EXPECT_EQ(test::Logged(secret), 0) << secret;
    }
}

TEST_F(Analytics, WithoutAnEndpointEventsAreDiscardedInSilence) {
    AppSettings::Current().analyticsHost = "";
    Start(kAllFormats);
    // Covers several sending intervals and the first two heartbeats.
    test::RunSeconds(25);
    EXPECT_FALSE(TavikData::instance.CanSend());
    EXPECT_EQ(SettledRequests(), 0u);
    EXPECT_EQ(test::Logged("TavikData send"), 0);
}
