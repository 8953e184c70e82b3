#include "tests/sdk/SdkTest.h"

#include "engine/core/Clock.h"
#include "engine/platform/AppSettings.h"
#include "sdk/TavikMain.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/common/TavikCommon.h"
#include "standins/SdkStandIns.h"

void SdkTest::SetUp() {
    AppSettings::Current().analyticsHost = receiver.Url();
    InstallSdkStandIns();
    test::WriteContent("Resources/Scenes/First.xml",
                       R"(<Scene><Include name="TavikMain" template="Prefabs/Sdk/TavikMain"/></Scene>)");
    test::LoadScene("First");
}

std::string SdkTest::Encrypted(const std::string& record) {
    // Uses the key as set at the time of the call, so a test that changes the key must do so
    // first.
    return TavikCommon::AesEncryptorBase64(record, AppSettings::Current().sdkConfigKey).value();
}

void SdkTest::Start(const std::string& record) {
    TavikMain::instance->Init(TavikSDKConfig::parse(Encrypted(record), true, BannerPosition::BottomCenter, false),
                              [this](const std::string& result) { results.push_back(result); });
    test::RunFrames(3);
}

void SdkTest::AwaitRequests(std::size_t count) {
    ASSERT_TRUE(test::AwaitInRealTime([&] { return receiver.Requests().size() >= count; }));
}

std::vector<Json::Value> SdkTest::Records() {
    while (TavikData::instance.CanSend()) TavikData::instance.SendOneBatch();
    // Counts every event queued since the test began, including those sent earlier, because the
    // receiver keeps all its requests too.
    const std::size_t queued = test::Logged("TavikData add log to queue");
    std::vector<Json::Value> records;
    EXPECT_TRUE(test::AwaitInRealTime([&] {
        // The condition runs many times and rebuilds the list from the start, or records would be
        // doubled.
        records.clear();
        for (const test::HttpRequest& request : receiver.Requests()) {
            const Json::Value body = Json::Parse(request.body);
            records.insert(records.end(), body.at("__logs__").begin(), body.at("__logs__").end());
        }
        return records.size() >= queued;
    }));
    return records;
}

std::vector<std::string> SdkTest::ValuesOf(const std::string& event) {
    std::vector<std::string> values;
    for (const Json::Value& record : Records()) {
        if (record.at("ev") == event) values.push_back(record.at("value"));
    }
    return values;
}

int SdkTest::Queued(const std::string& event) {
    // Compares whole lines, so that ad_load does not count ad_load_fail as well.
    return static_cast<int>(std::ranges::count(test::LogLines(), "TavikData add log to queue " + event));
}

double SdkTest::SecondsUntilQueued(const std::string& event) {
    const double start = Clock::Time();
    const int before = Queued(event);
    // The limit lies above the longest gap in use, the heartbeat's 320 seconds.
    EXPECT_TRUE(test::RunUntil([&] { return Queued(event) > before; }, 400));
    return Clock::Time() - start;
}
