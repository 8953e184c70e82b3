/*
 * These tests work the demo scene as a player would: they press its buttons by row name and read
 * the entries that the demo writes into its log view. An entry appears both for a press and for
 * the callback that follows, with the newest first, so index 0 is the latest event. Analytics
 * events and banner bounds confirm what the log alone cannot show.
 */
#include "engine/scene/Node.h"
#include "sdk/demo/TavikDemo.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/Screen.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class Demo : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        test::LoadScene("TavikDemo");
    }

    // The log's entries, newest first.
    static std::vector<std::string> Entries() {
        constexpr std::string_view kRule = "\n*************\n";
        const std::string text = test::Visible("logView")->FindInChildren<Label>()->text;
        std::vector<std::string> entries;
        // Each entry ends with the rule, so whatever follows the last rule is not an entry and is
        // dropped.
        for (std::size_t from = 0, to = 0; (to = text.find(kRule, from)) != text.npos; from = to + kRule.size()) {
            entries.push_back(text.substr(from, to - from));
        }
        return entries;
    }

    static void Tap(const Ref<Node>& button) {
        test::Tap(button);
        test::RunFrames(2);
    }
    // The button may be scrolled out of view.
    static void Press(const std::string& row) {
        Tap(test::Visible("btnView")->FindChild("buttons/" + row + "/button"));
    }
};

}  // namespace

TEST_F(Demo, ShowsEveryFormatThatCoversTheScreen) {
    struct Format {
        std::string ask, notReady, ready, show, closed;
    };
    // The texts are compared exactly, including their trailing spaces and odd spellings.
    const Format formats[] = {
        {"hasReward", "call hasRewardedVideo False", "call hasRewardedVideo True", "showRewardVideoAd",
         "on reward hiden callback "},
        {"hasInterstitial", "call hasInterstitial False ", "call hasInterstitial True ", "showInterstitialAd",
         "on showInterstitialAd hidden "},
        {"hasAppOpenAd", "call hasAppOpenAd False ", "call hasAppOpenAd True ", "showAppOpenAd",
         "on showAppOpenAd hidden "},
    };
    for (const Format& format : formats) {
        Press(format.ask);
        EXPECT_EQ(Entries().at(0), format.notReady);
    }
    Press("Init");
    // The attribution report comes in after the end of the start-up, so it stands above it.
    EXPECT_THAT(Entries().at(0), StartsWith(R"(get Attribution  {"adid":")"));
    EXPECT_EQ(Entries().at(1), "finish init ok");

    for (const Format& format : formats) {
        Press(format.ask);
        Press(format.show);
        // Tapping a covered button throws, which proves that the advert lies over the demo's
        // buttons. The failed press adds no entry.
        EXPECT_THROW(Press(format.ask), std::runtime_error);
        Tap(test::Visible("HouseAdvert/closeBtn"));
        std::vector<std::string> newest = Entries();
        // Only three entries belong to this round; a reward for the early close would push one of
        // them out.
        newest.resize(3);
        EXPECT_THAT(newest, ElementsAre(format.closed, "call " + format.show + " ", format.ready));
    }
    EXPECT_EQ(Queued("ad_show"), 3);

    Press("showRewardVideoAd");
    Tap(test::WaitFor("HouseAdvert/doneBtn"));
    // The closing entry follows the reward and takes index 0.
    EXPECT_EQ(Entries().at(1), "on reward callback ");
}

TEST_F(Demo, ShowsAndHidesTheBannerAndReportsTestData) {
    Press("Init");
    // The banner stays hidden after the start until it is asked for.
    EXPECT_FALSE(test::FindVisible("HouseBanner/strip"));
    Press("showBannerAd_top");
    EXPECT_FLOAT_EQ(test::Visible("HouseBanner/strip")->CanvasBounds().min.y, kCanvasRect.min.y);
    Press("removeBannerAd");
    EXPECT_FALSE(test::FindVisible("HouseBanner/strip"));

    Press("testLog");
    Press("increvenue");
    EXPECT_THAT(ValuesOf("test_event"), ElementsAre(R"({"paramA":"valueA","paramB":"valueB"})"));
    // The demo starts in debug mode, unlike the fixture's Start, whose event says False.
    EXPECT_THAT(ValuesOf("game_start"), ElementsAre(testing::HasSubstr(R"("debug":"True")")));
    EXPECT_EQ(test::Logged("TavikThirdUpload IncRevenue"), 1);
}

TEST_F(Demo, ButtonsPressedBeforeInitDoNoHarm) {
    // Of the three formats only the app open advert reports an error when it is not ready.
    test::ExpectError("-> The App OpenAd is not ready.");
    Press("showRewardVideoAd");
    Press("showBannerAd_top");
    Press("showAppOpenAd");
    // Nothing but the presses is listed, so no callback ran.
    EXPECT_THAT(Entries(), ElementsAre("call showAppOpenAd ", "call showBannerAd", "call showRewardVideoAd "));
}

TEST_F(Demo, KeepsTheThirtyNewestEntries) {
    Press("hasInterstitial");
    // With the first press this makes 31 entries, and the oldest, the only different one, must go.
    for (int i = 0; i < 30; ++i) Press("hasReward");
    EXPECT_EQ(Entries(), std::vector<std::string>(30, "call hasRewardedVideo False"));
}
