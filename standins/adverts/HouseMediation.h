#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Node.h"
#include "sdk/services/MediationService.h"

class HouseAdvert;

// A mediation service with one network, the game's own house adverts, so that rewards work without a publisher. It
// accepts any key and unit id, and reports on the main thread.
class HouseMediation : public MediationService, public Tracked {
public:
    // Tests change these, at any time.
    struct Behaviour {
        bool failToInitialize = false;
        bool failToLoad = false;
        bool failToDisplay = false;
        // Real seconds of frame time that initialising, loading and displaying take. Each takes at least a frame.
        float latency = 0;
    };
    static Behaviour behaviour;

    void SubscribeInitialized(std::function<void()> handler) override;
    void Subscribe(AdFormat format, AdCallbacks callbacks) override;

    void SetSdkKey(const std::string& key) override;
    void SetVerboseLogging(bool on) override;
    void Initialize() override;
    void ShowDebugger() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerBackground(const std::string& unitId, Color color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

private:
    using Unit = std::pair<AdFormat, std::string>;
    struct Banner {
        Ref<Node> node;
        bool wanted = false;
    };

    Routine Initializing();
    Routine Loading(Unit unit);
    Routine Showing(Unit unit, bool wasReady);
    void Display(const Unit& unit, const Ref<HouseAdvert>& advert);
    void SetBannerWanted(const std::string& unitId, bool wanted);
    void RefreshBanners();

    void Report(const Unit& unit, AdCallbacks::OnAd AdCallbacks::*event) const;
    template <class Callback, class Description>
    void Report(const Unit& unit, Callback AdCallbacks::*event, const Description& description) const;
    void Trace(const std::string& text) const;

    Signal<> initialized;
    std::multimap<AdFormat, AdCallbacks> subscribers;
    std::set<Unit> loaded;
    std::map<std::string, Banner> banners;
    bool hasKey = false;
    bool verbose = false;
};
