/*
 * Lays out one button for each entry of Commands and shows what the operations report in a log.
 * OnStart builds the buttons once and subscribes to the attribution. Pressing a button runs its
 * action, which adds lines to `logs` at once or from a later callback, and OnFrame rebuilds the
 * visible text from that queue. The "Init" button has to come first, because it is what starts the
 * SDK.
 */
#include "sdk/demo/TavikDemo.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/platform/AppSettings.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "sdk/TavikMain.h"
#include "sdk/adverts/TavikMediationManager.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/attribution/TavikThirdUpload.h"

REGISTER_COMPONENT(TavikDemo, Component, screen, logView, logText, btnView, row)

namespace {

constexpr int kButtonsPerScreen = 13;
constexpr int kGapBelowLog = 5;
constexpr int kGapAboveButtons = 15;
constexpr int kButtonGap = 10;
constexpr int kRoomBelowButtons = 100;
constexpr float kTestRevenue = 0.02f;

std::string Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void TavikDemo::OnStart() {
    screenWidth = static_cast<int>(kCanvasSize.x);
    screenHeight = static_cast<int>(kCanvasSize.y);
    buttonWith = screenWidth / 2;
    buttonHeight = screenHeight / kButtonsPerScreen;

    // `y` marks where a button's lower edge belongs, measured from the top. On a canvas 1300 high
    // a button is 100 high and the log 325, so the first `y` is 325 + 100 + 15 = 440 and the next
    // is 550.
    int y = screenHeight / 4 + buttonHeight + kGapAboveButtons;
    for (const Command& command : Commands()) {
        AddButton(command, y);
        // Overwritten for each button, so the last one decides. With the 11 commands on a canvas
        // 1300 high, the last `y` is 1540 and the content becomes 1640 high.
        totalScrollHeight = y + kRoomBelowButtons;
        y += buttonHeight + kButtonGap;
    }
    btnView->content->sizeDelta.y = static_cast<float>(totalScrollHeight);
    // Both functions return references to the content's position, so these assignments scroll the
    // two areas back to their start.
    btnScrollPosition() = {};
    logScrollPosition() = {};

    TavikMain::instance->attributionInfoCallback = Handler<const TavikAttributionInfo&>(
        this, [this](const TavikAttributionInfo& info) { AddLog("get Attribution  " + info.ToJson()); });
}

std::vector<TavikDemo::Command> TavikDemo::Commands() {
    // `ads` refers to the static manager, not to a local object, so the actions that capture it
    // stay valid after this function has returned.
    TavikMediationManager& ads = TavikMediationManager::instance;
    return {
        {"Init", "Starts the SDK with the test configuration. Press it first.", [this] { StartSdk(); }},
        {"hasReward", "Is a rewarded advert loaded?",
         [&] { AddLog("call hasRewardedVideo " + Flag(ads.tavikRewardedAd.IsRewardedAdReady())); }},
        {"showRewardVideoAd", "Shows it. Closing it early gives no reward.",
         [&] {
             AddLog("call showRewardVideoAd ");
             ads.tavikRewardedAd.ShowRewardedAd(Logging("on reward callback "), Logging("on reward hiden callback "));
         }},
        {"hasInterstitial", "Is an interstitial loaded?",
         [&] { AddLog("call hasInterstitial " + Flag(ads.tavikInterstitialAd.IsInterstitialReady()) + " "); }},
        {"showInterstitialAd", "Shows the interstitial.",
         [&] {
             AddLog("call showInterstitialAd ");
             ads.tavikInterstitialAd.ShowInterstitial(Logging("on showInterstitialAd hidden "));
         }},
        {"showBannerAd top", "Shows the banner.",
         [&] {
             AddLog("call showBannerAd");
             ads.tavikBannerAd.ShowBanner();
         }},
        {"removeBannerAd", "Hides the banner.",
         [&] {
             AddLog("call dismissBannerAd ");
             ads.tavikBannerAd.HideBanner();
         }},
        {"hasAppOpenAd", "Is an app-open advert loaded?",
         [&] { AddLog("call hasAppOpenAd " + Flag(ads.tavikAppOpenAd.IsAppOpenAdReady()) + " "); }},
        {"showAppOpenAd", "Shows the app-open advert.",
         [&] {
             AddLog("call showAppOpenAd ");
             ads.tavikAppOpenAd.ShowAppOpenAd(Logging("on showAppOpenAd hidden "));
         }},
        {"testLog", "Queues an analytics event.",
         [this] {
             AddLog("call testLog ");
             TavikData::Log("test_event", {{"paramA", "valueA"}, {"paramB", "valueB"}});
         }},
        {"increvenue", "Reports a small revenue to the uploaders.",
         [] { TavikThirdUpload::instance.IncRevenue(kTestRevenue); }},
    };
}

// `y` is measured down from the top of the screen, with the column unscrolled.
void TavikDemo::AddButton(const Command& command, int y) {
    const Ref<Node> node = row.Instantiate(btnView->content);
    node->name = command.caption;
    // Only the node's name loses its spaces: "showBannerAd top" names the node "showBannerAd_top",
    // while the label keeps the caption as it is.
    std::ranges::replace(node->name, ' ', '_');
    node->sizeDelta = {static_cast<float>(buttonWith), static_cast<float>(buttonHeight)};
    const int logHeight = screenHeight / 4;
    // Turns the distance from the top of the screen into an offset inside the button area, where
    // down is negative. For a log height of 325 and a `y` of 440 this gives 325 + 5 - 440 = -110.
    node->anchoredPosition = {0, static_cast<float>(logHeight + kGapBelowLog - y)};
    node->FindDescendant("label")->Get<Label>()->text = command.caption;
    node->FindDescendant("note")->Get<Label>()->text = command.note;
    node->FindInChildren<Button>()->onClick.Add(this, command.run);
}

void TavikDemo::StartSdk() {
    // The handler belongs to this component, like those from Logging, because the SDK may finish
    // after the demo screen has gone.
    const Handler<const std::string&> finished(this, [this](const std::string& result) {
        Console::Info("finish init");
        AddLog("finish init " + result);
    });
    TavikMain::instance->Init(TavikSDKConfig::parse(AppSettings::Current().sdkDemoConfigText, /*usingServer=*/true,
                                                    BannerPosition::BottomCenter, /*debug=*/true),
                              finished);
}

Action TavikDemo::Logging(std::string entry) {
    return Handler<>(this, [this, entry = std::move(entry)] { AddLog(entry); });
}

void TavikDemo::OnFrame() {
    // The flag is read each frame, so setting `onFront` from elsewhere is enough to show or hide
    // the screen. While it is hidden, entries still collect and are trimmed once it is shown
    // again.
    screen->SetActive(onFront);
    if (onFront) OnDebugGui();
}

// Drops the oldest entries first: with 32 in the queue the first two go and 30 stay. The text is
// then built from the back of the queue, which puts the newest entry on top.
void TavikDemo::OnDebugGui() {
    while (logs.size() > maxLogsCount) logs.pop_front();
    logText->text.clear();
    for (auto entry = logs.rbegin(); entry != logs.rend(); ++entry) logText->text += *entry + "\n*************\n";
}
