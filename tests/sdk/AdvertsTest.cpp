#include "engine/core/Clock.h"
#include "engine/input/Pointer.h"
#include "sdk/adverts/TavikMediationManager.h"
#include "standins/adverts/HouseMediation.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/Screen.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Adverts : public SdkTest {
protected:
    // The action holds a pointer to the fixture, so it must run before the test ends; its word is
    // copied and may be a temporary.
    Action Noting(const std::string& action) {
        return [this, action] { actions.push_back(action); };
    }
    void ShowRewarded() { ads.tavikRewardedAd.ShowRewardedAd(Noting("reward"), Noting("closed")); }
    // Probes one fixed point for anything that catches the pointer, so it also notices an
    // invisible blocker.
    static bool ScreenBlocked() { return static_cast<bool>(Pointer::HitTest({500, -1100})); }

    TavikMediationManager& ads = TavikMediationManager::instance;
    std::vector<std::string> actions;
};

}  // namespace

TEST_F(Adverts, WatchingToTheEndRewardsOnceAndThenCloses) {
    Start(kRewardedOnly);
    // The second start would double the callbacks or the revenue below if it subscribed again.
    Start(kRewardedOnly);
    // Once the countdown is over, both buttons give the reward. The second round also needs the
    // advert that was loaded again after the first.
    for (const char* button : {"HouseAdvert/doneBtn", "HouseAdvert/closeBtn"}) {
        ASSERT_TRUE(ads.tavikRewardedAd.IsRewardedAdReady());
        ShowRewarded();
        EXPECT_FALSE(ads.tavikRewardedAd.IsRewardedAdReady());
        test::WaitFor("HouseAdvert/doneBtn");
        test::Tap(button);
        EXPECT_THAT(std::exchange(actions, {}), ElementsAre("reward", "closed"));
        EXPECT_FALSE(ScreenBlocked());
    }

    EXPECT_EQ(test::Logged("TavikThirdUpload IncRevenue"), 2);
    EXPECT_EQ(ValuesOf("ad_load").at(0), R"({"mediationType":"max","unitId":"r-1","adtype":"reward"})");
    EXPECT_EQ(ValuesOf("ad_show").at(0), R"({"mediationType":"max","unitId":"r-1","adtype":"reward",)"
                                         R"("network_firm_id":"House","adsource_id":"r-1","ecpm":"0"})");
}

TEST_F(Adverts, TheGamesSpeedDoesNotShortenTheCountdownAndAnEarlyCloseGivesNoReward) {
    Start(kRewardedOnly);
    Clock::SetTimeScale(4);
    ShowRewarded();
    // At scale 4 these 4.5 seconds are 18 of the game's, yet one second is still left, so the
    // countdown ignores the scale.
    test::RunSeconds(4.5f);
    EXPECT_EQ(test::TextOf("HouseAdvert/statusText"), "Reward in 1 s");
    EXPECT_FALSE(test::FindVisible("HouseAdvert/doneBtn"));

    test::Tap("HouseAdvert/closeBtn");
    // Leaves time for a wrongly delayed reward to appear and for the next advert to load.
    test::RunSeconds(2);
    EXPECT_THAT(actions, ElementsAre("closed"));
    EXPECT_TRUE(ads.tavikRewardedAd.IsRewardedAdReady());
}

TEST_F(Adverts, AFailedDisplayRunsOnlyTheClosingActionAndBlocksUntilThen) {
    Start(kAllFormats);
    // Set after Start, so that the adverts are loaded and only their display fails, half a second
    // after the request.
    HouseMediation::behaviour = {.failToDisplay = true, .latency = 0.5f};
    const Action shows[] = {[&] { ShowRewarded(); },
                            [&] { ads.tavikInterstitialAd.ShowInterstitial(Noting("closed")); },
                            [&] { ads.tavikAppOpenAd.ShowAppOpenAd(Noting("closed")); }};
    for (const Action& show : shows) {
        show();
        EXPECT_THAT(actions, IsEmpty());
        // If nothing blocked the screen, this would return at once and the list below would still
        // be empty.
        EXPECT_TRUE(test::RunUntil([] { return !ScreenBlocked(); }, 1));
        EXPECT_THAT(std::exchange(actions, {}), ElementsAre("closed"));
    }

    // The app open advert failed last, so its new load is still under way.
    EXPECT_FALSE(ads.tavikAppOpenAd.IsAppOpenAdReady());
    test::RunSeconds(1);
    EXPECT_TRUE(ads.tavikRewardedAd.IsRewardedAdReady());
    EXPECT_TRUE(ads.tavikInterstitialAd.IsInterstitialReady());
    EXPECT_TRUE(ads.tavikAppOpenAd.IsAppOpenAdReady());
    EXPECT_EQ(Queued("ad_show"), 0);
}

TEST_F(Adverts, FailedLoadsBackOffUntilOneSucceeds) {
    HouseMediation::behaviour.failToLoad = true;
    Start(kRewardedOnly);
    // The first failure falls within Start's own frames, so the first gap is the one before the
    // second attempt. Gaps double from 2 to 64 and stay there.
    for (const int wait : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(SecondsUntilQueued("ad_load_fail"), wait, 0.1);
    HouseMediation::behaviour.failToLoad = false;
    EXPECT_NEAR(SecondsUntilQueued("ad_load"), 64, 0.1);

    HouseMediation::behaviour.failToLoad = true;
    ads.tavikRewardedAd.LoadRewardedAd();
    test::RunFrames();
    // The success in between has put the wait back from 64 to 2 seconds.
    EXPECT_NEAR(SecondsUntilQueued("ad_load_fail"), 2, 0.1);
    EXPECT_EQ(ValuesOf("ad_load_fail").at(0), R"({"mediationType":"max","unitId":"r-1","adtype":"reward",)"
                                              R"("code":"204","message":"No advert is available"})");
}

TEST_F(Adverts, ASecondStartWhileLoadsFailLeavesOneChainOfRetries) {
    HouseMediation::behaviour.failToLoad = true;
    Start(kRewardedOnly);
    // A surviving first chain would retry one second from here, and the first gap would be about 1
    // instead of 2.
    test::RunSeconds(1);
    Start(kRewardedOnly);
    for (const int wait : {2, 4, 8}) EXPECT_NEAR(SecondsUntilQueued("ad_load_fail"), wait, 0.1);
}

TEST_F(Adverts, AFailedBannerIsNotRetriedAndFormatsWithoutAnIdAreLeftOut) {
    HouseMediation::behaviour.failToLoad = true;
    Start(R"({"androidInfo": {"bid": "b-1", "iid": ""}})");
    ads.tavikBannerAd.ShowBanner();
    // Outlasts the longest retry wait of 64 seconds.
    test::RunSeconds(70);

    EXPECT_THAT(results, ElementsAre("ok"));
    EXPECT_THAT(ValuesOf("ad_load_fail"), ElementsAre(testing::HasSubstr(R"("unitId":"b-1","adtype":"banner")")));
    EXPECT_FALSE(test::FindVisible("HouseBanner/strip"));
}
