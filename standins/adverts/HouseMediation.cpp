/*
 * Plays the part of an advert network with the game's own cards and banners. Requests to
 * initialise, load or show start a routine that waits out `behaviour.latency` and then reports
 * through the subscribers' callbacks. The `loaded` set ties the steps together: Loading adds a
 * unit, Show takes it out, and IsReady and RefreshBanners look it up. A full-screen unit must
 * therefore be loaded again before each further showing, while a banner stays loaded when it is
 * hidden and shown.
 */
#include "standins/adverts/HouseMediation.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/scene/Template.h"
#include "standins/adverts/HouseAdvert.h"

namespace {

constexpr const char* kNetworkName = "House";
const AdError kNoFill{204, "No advert is available"};
const AdError kNotLoaded{1, "No advert is loaded"};
const AdError kDisplayBroke{2, "The advert could not be displayed"};
// The SDK runs its caller's actions two frames after the report. A tap before that could start a second advert.
constexpr int kFramesBlockedAfterEnd = 2;

Ref<Node> InstantiateOverlay(std::string_view path) {
    Ref<Node> node = Template::Load(path).Instantiate();
    node->KeepAcrossScenes();
    return node;
}

// Keeps the blocker for two more frames before it destroys the node. This also means that the
// advert still exists while its own `onClosed` signal is running.
Routine Unblock(Ref<HouseAdvert> advert) {
    for (int frame = 0; frame < kFramesBlockedAfterEnd; ++frame) co_await NextFrame{};
    advert->GetNode()->Destroy();
}

// As a share of the screen's height.
float HeightOf(BannerPosition position) {
    if (position == BannerPosition::Centered) return 0.5f;
    return position == BannerPosition::TopCenter ? 1 : 0;
}

}  // namespace

HouseMediation::Behaviour HouseMediation::behaviour;

void HouseMediation::SubscribeInitialized(std::function<void()> handler) {
    initialized.Add(this, std::move(handler));
}

void HouseMediation::Subscribe(AdFormat format, AdCallbacks callbacks) {
    subscribers.emplace(format, std::move(callbacks));
}

void HouseMediation::SetSdkKey(const std::string& key) {
    hasKey = !key.empty();
}

void HouseMediation::SetVerboseLogging(bool on) {
    verbose = on;
}

void HouseMediation::Initialize() {
    Initializing().Start(this);
}

Routine HouseMediation::Initializing() {
    co_await WaitRealSeconds{behaviour.latency};
    if (!behaviour.failToInitialize) initialized();
}

void HouseMediation::ShowDebugger() {
    Console::Info(fmt::format("House adverts: SDK key {}, {} units loaded", hasKey ? "set" : "missing", loaded.size()));
}

void HouseMediation::Load(AdFormat format, const std::string& unitId) {
    Trace("loading " + unitId);
    Loading({format, unitId}).Start(this);
}

Routine HouseMediation::Loading(Unit unit) {
    co_await WaitRealSeconds{behaviour.latency};
    // An empty unit id fails like a network without adverts, and only after the wait, so the
    // caller hears of it in the usual way.
    if (behaviour.failToLoad || unit.second.empty()) co_return Report(unit, &AdCallbacks::loadFailed, kNoFill);
    // The unit is entered before anything is told of it, so a banner that is already wanted
    // appears now and IsReady is true inside the `loaded` callback.
    loaded.insert(unit);
    RefreshBanners();
    Report(unit, &AdCallbacks::loaded);
}

bool HouseMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return loaded.contains({format, unitId});
}

void HouseMediation::Show(AdFormat format, const std::string& unitId) {
    Trace("showing " + unitId);
    const Unit unit{format, unitId};
    // erase returns how many units it removed, so one step both tests and uses up the loaded
    // advert. A second Show without a new Load passes false and ends in `displayFailed`.
    Showing(unit, loaded.erase(unit) > 0).Start(this);
}

// The advert's node blocks the screen from the request until the caller has heard how it ended.
Routine HouseMediation::Showing(Unit unit, bool wasReady) {
    const Ref<HouseAdvert> advert = InstantiateOverlay("Prefabs/Sdk/HouseAdvert")->Get<HouseAdvert>();
    co_await WaitRealSeconds{behaviour.latency};
    if (wasReady && !behaviour.failToDisplay) co_return Display(unit, advert);
    // A unit that was ready is used up even when its display fails. The error tells the two cases
    // apart: code 2 if it was loaded, code 1 if not.
    Report(unit, &AdCallbacks::displayFailed, wasReady ? kDisplayBroke : kNotLoaded);
    Unblock(advert).Start(this);
}

// The reward is reported on closing, so that what it opens and plays is not lost behind the card.
void HouseMediation::Display(const Unit& unit, const Ref<HouseAdvert>& advert) {
    const bool rewarded = unit.first == AdFormat::Rewarded;
    // The handler keeps copies of the unit and the advert, because the references belong to the
    // Showing routine, which ends long before the player closes the card.
    advert->onClosed.Add(this, [this, unit, advert, rewarded] {
        // The reward goes out before `hidden`, and only if the countdown ran to its end; closing a
        // rewarded advert early reports `hidden` alone.
        if (rewarded && advert->WatchedToEnd()) Report(unit, &AdCallbacks::receivedReward);
        Report(unit, &AdCallbacks::hidden);
        Unblock(advert).Start(this);
    });
    advert->Open(rewarded);
    Report(unit, &AdCallbacks::displayed);
}

void HouseMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    Banner& banner = banners[unitId];
    // A second call for the same unit keeps the existing node, moves it to the new position and
    // loads again.
    if (!banner.node) banner.node = InstantiateOverlay("Prefabs/Sdk/HouseBanner");
    Node& strip = *banner.node->FindChild("strip");
    // Using one value for both anchors and the pivot keeps the strip inside the screen: at 1 its
    // top edge lies on the screen's top edge, at 0 its bottom edge on the bottom.
    strip.anchorMin.y = strip.anchorMax.y = strip.pivot.y = HeightOf(position);
    Load(AdFormat::Banner, unitId);
}

void HouseMediation::SetBannerBackground(const std::string& unitId, Color color) {
    // Throws std::out_of_range for a unit without a banner, so CreateBanner has to come first.
    // Showing or hiding an unknown unit is ignored instead.
    banners.at(unitId).node->FindChild("strip")->Get<Image>()->color = color;
}

void HouseMediation::ShowBanner(const std::string& unitId) {
    SetBannerWanted(unitId, true);
}

void HouseMediation::HideBanner(const std::string& unitId) {
    SetBannerWanted(unitId, false);
}

void HouseMediation::SetBannerWanted(const std::string& unitId, bool wanted) {
    if (const auto found = banners.find(unitId); found != banners.end()) found->second.wanted = wanted;
    RefreshBanners();
}

void HouseMediation::RefreshBanners() {
    for (const auto& [unitId, banner] : banners) {
        // A banner needs both conditions, which may come true in either order, so this runs after
        // each load and after each change of `wanted`.
        banner.node->SetActive(banner.wanted && IsReady(AdFormat::Banner, unitId));
    }
}

void HouseMediation::Report(const Unit& unit, AdCallbacks::OnAd AdCallbacks::*event) const {
    // The placement stays absent and the revenue 0, as house adverts earn nothing.
    Report(unit, event, AdInfo{.networkName = kNetworkName, .adUnitIdentifier = unit.second});
}

template <class Callback, class Description>
void HouseMediation::Report(const Unit& unit, Callback AdCallbacks::*event, const Description& description) const {
    for (const auto& [format, callbacks] : subscribers) {
        // `event` selects one member of AdCallbacks, and a subscriber that left it empty is passed
        // over, since calling an empty std::function throws.
        if (format != unit.first || !(callbacks.*event)) continue;
        // A subscriber that throws must not leave the screen blocked.
        Console::Guarded(std::bind_front(callbacks.*event, unit.second, description));
    }
}

void HouseMediation::Trace(const std::string& text) const {
    if (verbose) Console::Info("House adverts: " + text);
}
