#include <cstdio>
#include <memory>

#include "engine/platform/AppSettings.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Scenes.h"
#include "sdk/TavikMain.h"
#include "sdk/adverts/TavikMediationManager.h"
#include "sdk/attribution/TavikAttributionManager.h"
#include "sdk/attribution/TavikThirdUpload.h"
#include "standins/adverts/HouseMediation.h"
#include "standins/attribution/LocalAttribution.h"
#include "tests/sdk/SdkTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StartUp : public SdkTest {};
class Attributions : public SdkTest {};

// The attribution record is kept under this key as a JSON text.
constexpr const char* kStoredKey = "TAVIK_SDK_ADJUSTINFO";

// Besides its result, parsing leaves the encrypted text in the static secretKey.
std::optional<TavikSDKConfig> Parse(const std::string& text) {
    return TavikSDKConfig::parse(text, true, BannerPosition::TopCenter, true);
}

std::string OutputOf(const std::string& command) {
    // The pointer closes the pipe on every way out, which also waits for the command to end.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // The byte is held as an int, so that EOF differs from a byte of value 255.
    for (int byte = 0; (byte = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(byte);
    return output;
}

class CountingUploader : public TavikThirdUploader {
public:
    // The SDK makes the object itself through the registered factory, so the test can reach its
    // data only through static members.
    static inline std::string unitId;
    static inline float total = 0;

    void Init(const PlatformInfo& info) override { unitId = info.rid; }
    void IncRevenue(float revenue) override { total += revenue; }
};

}  // namespace

TEST_F(StartUp, ReadsAConfigurationTextMadeByOpenssl) {
    AppSettings::Current().sdkConfigKey = "abc123";
    // The key given to openssl is abc123 in hexadecimal, filled with ten 0 characters to 16 bytes.
    // The output is broken into lines and ends with a newline, which parsing must accept. The
    // record also holds an unknown member and two nulls.
    const std::string text = OutputOf(
        R"(printf %s '{"appName":"Über","extra":1,"iosInfo":null,"androidInfo":{"maxKey":"hush","rid":"r","iid":null}}')"
        " | openssl enc -aes-128-ecb -base64 -K 61626331323330303030303030303030");

    const auto config = Parse(text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->tavikInput.appName, "Über");
    EXPECT_EQ(config->GetPlatformInfo().maxKey, "hush");
    EXPECT_EQ(config->GetPlatformInfo().rid, "r");
    // A null counts like a missing member and does not spoil the rest.
    EXPECT_EQ(config->GetPlatformInfo().iid, "");
    EXPECT_EQ(config->pos, BannerPosition::TopCenter);
    EXPECT_EQ(TavikSDKConfig::secretKey, text);
    // A key from the configuration must not reach the log.
    EXPECT_EQ(test::Logged("hush"), 0);
}

TEST_F(StartUp, TheDefaultSettingsGiveARewardedAdvert) {
    const TavikRewardedAd& rewarded = TavikMediationManager::instance.tavikRewardedAd;
    EXPECT_FALSE(rewarded.IsRewardedAdReady());
    // Init accepts a null callback.
    TavikMain::instance->Init(Parse(AppSettings::Current().sdkConfigText), nullptr);
    EXPECT_FALSE(rewarded.IsRewardedAdReady());
    // The advert becomes ready only once frames run, never within Init itself.
    EXPECT_TRUE(test::RunUntil([&] { return rewarded.IsRewardedAdReady(); }, 1));
}

TEST_F(StartUp, AFaultyConfigurationLeavesTheSdkOff) {
    // The errors have to be announced before they occur.
    for (const char* error : {"aes decryptor error", "not base64", "another key", "The SDK stays off"}) {
        test::ExpectError(error);
    }
    // The texts fail at different stages: some are not base64 or not whole cipher blocks, others
    // decrypt to cut-off JSON, to something that is not an object, or to a record without a
    // platform part.
    const std::vector<std::string> texts{"",
                                         "?!",
                                         "AAAA",
                                         Encrypted("{\"maxKey\": \"hush"),
                                         Encrypted("null"),
                                         Encrypted("[]"),
                                         Encrypted(R"({"appName": "Quest"})")};
    for (const std::string& text : texts) {
        TavikMain::instance->Init(Parse(text), [this](const std::string& result) { results.push_back(result); });
    }
    test::RunSeconds(1);

    // Each text gives exactly one such line, whatever the stage at which it failed.
    EXPECT_EQ(test::Logged("The SDK stays off"), std::ssize(texts));
    // The cut-off record contains this word, so an error message that quoted the decrypted text
    // would show here.
    EXPECT_EQ(test::Logged("hush"), 0);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(StartUp, WaitsForALateMediationService) {
    HouseMediation::behaviour.latency = 2;
    Start(kNoAdverts);
    // The callback is due after 2 seconds of latency; the checks fall just before and just after
    // that.
    test::RunSeconds(1.8f);
    EXPECT_THAT(results, IsEmpty());
    test::RunSeconds(0.3f);
    EXPECT_THAT(results, ElementsAre("ok"));
}

TEST_F(StartUp, WithoutMediationOnlyAttributionRuns) {
    HouseMediation::behaviour.failToInitialize = true;
    Start(kAllFormats);
    // Long enough for a start event or the first heartbeats, neither of which may appear.
    test::RunSeconds(30);

    EXPECT_THAT(results, IsEmpty());
    EXPECT_FALSE(TavikMediationManager::instance.tavikRewardedAd.IsRewardedAdReady());
    EXPECT_TRUE(StoredSettings::Has(kStoredKey));
    ASSERT_EQ(Records().size(), 1u);
    // Calling Records again is harmless: the queue is empty by then and the receiver still holds
    // the same requests.
    EXPECT_EQ(Records()[0]["ev"], "attr_on");
}

TEST_F(StartUp, ASecondEntryObjectRemovesItself) {
    const Ref<TavikMain> first = TavikMain::instance;
    // This scene contains another entry object, while the first one lives on across the change.
    test::LoadScene("First");
    EXPECT_TRUE(first);
    EXPECT_EQ(TavikMain::instance, first);
    EXPECT_EQ(Scenes::Roots().size(), 1u);
}

TEST_F(StartUp, ASecondStartKeepsOneHeartbeatAndOneSubscription) {
    Start(kAllFormats);
    Start(kAllFormats);
    test::RunSeconds(35);

    EXPECT_THAT(results, ElementsAre("ok", "ok"));
    // Heartbeats fall at 0, 10 and 30 seconds and the next only at 70; a second chain would double
    // the count.
    EXPECT_EQ(Queued("heartbeat"), 3);
    // Four formats load once for each of the two starts.
    EXPECT_EQ(Queued("ad_load"), 8);
    EXPECT_EQ(test::Logged("TavikThirdUpload bridgeInit 2 uploaders"), 1);
}

TEST_F(StartUp, ABuildsOwnUploaderGetsTheKeysAndTheRevenue) {
    // The uploader is looked up by this name during the start.
    TavikThirdUpload::instance.RegisterClass("TavikNameSpace.TavikThirdHelper", std::make_unique<CountingUploader>);
    Start(kRewardedOnly);
    TavikThirdUpload::instance.IncRevenue(0.25f);
    EXPECT_EQ(CountingUploader::unitId, "r-1");
    // 0.25 is exact in binary, so plain equality holds, and a second upload would give 0.5.
    EXPECT_EQ(CountingUploader::total, 0.25f);
}

TEST_F(Attributions, ALateReportIsStoredSentAndAddedToWaitingEvents) {
    // The report arrives after one second, before the first batch leaves at about three, so the
    // start event is still queued.
    LocalAttribution::behaviour = {.latency = 1,
                                   .attribution = {.network = "Web", .campaign = "Spring", .adgroup = ""}};
    std::vector<std::string> heard;
    TavikMain::instance->attributionInfoCallback = [&](const auto& info) { heard.push_back(info.campaign); };
    Start(kNoAdverts);
    // The start does not wait for attribution.
    EXPECT_THAT(results, ElementsAre("ok"));
    EXPECT_THAT(heard, IsEmpty());
    test::RunSeconds(1.1f);

    const std::string id = AttributionService::Current().DeviceId().value();
    EXPECT_THAT(heard, ElementsAre("Spring"));
    // The stored record and the event differ: the record spells its last field createive, and the
    // event leaves that field out.
    EXPECT_EQ(StoredSettings::Get(kStoredKey),
              R"({"adid":")" + id + R"(","network":"Web","campaign":"Spring","adgroup":"","createive":""})");
    EXPECT_THAT(ValuesOf("attr_on"), ElementsAre(R"({"attr_name":"adjust","attr_version":"local-1","attr_id":")" + id +
                                                 R"(","network":"Web","campaign":"Spring","adgroup":""})"));
    EXPECT_EQ(Records().at(0)["ev"], "game_start");
    // The start event was queued before the id was known, so the id must have been added while it
    // waited.
    EXPECT_EQ(Records().at(0)["attrid"], id);
}

TEST_F(Attributions, AnEarlierRunsRecordIsRestoredWithoutAnEvent) {
    // No fresh report can arrive, so whatever is known below comes from the stored record.
    LocalAttribution::behaviour.failToStart = true;
    // Fields may be missing and in another order.
    StoredSettings::Set(kStoredKey, R"({"createive":"Poster","adid":"old-id"})");
    Start(kNoAdverts);

    EXPECT_EQ(TavikAttributionManager::instance.info.value().createive, "Poster");
    EXPECT_EQ(Records().at(0)["attrid"], "old-id");
    EXPECT_EQ(Queued("attr_on"), 0);
}

TEST_F(Attributions, ADamagedRecordCountsAsAbsent) {
    LocalAttribution::behaviour.failToStart = true;
    // Cut-off JSON, two texts that are not objects, and a number where a text belongs; the last is
    // damaged although its adid is usable.
    for (const char* text : {"{\"adid\":", "null", "[]", R"({"adid":"id","network":7})"}) {
        StoredSettings::Set(kStoredKey, text);
        Start(kNoAdverts);
    }

    EXPECT_EQ(test::Logged("The stored attribution is damaged"), 4);
    // A damaged record does not stop the start, so each of the four calls back.
    EXPECT_EQ(results.size(), 4u);
    EXPECT_FALSE(Records().at(0).contains("attrid"));
}
