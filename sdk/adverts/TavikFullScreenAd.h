#pragma once

#include <atomic>
#include <string>

#include "engine/core/Signal.h"
#include "sdk/services/MediationService.h"

// What the formats that cover the screen share. Each keeps an advert loaded: it loads again after every showing, and
// after a failed load with a growing delay. Callers' actions run on the main thread, on a later frame.
class TavikFullScreenAd {
public:
    const std::string adtype;
    // Empty until the format is set up.
    std::string adUnitId;

protected:
    TavikFullScreenAd(AdFormat format, std::string adtype) : adtype(std::move(adtype)), format(format) {}

    // However often it is called, only the first callbacks are subscribed.
    void SetUp(const std::string& unitId, AdCallbacks callbacks);
    void Load() const;
    bool IsReady() const;
    void Show() const;

    void Loaded(const std::string& unitId);
    void LoadFailed(const std::string& unitId, const AdError& error);
    // The advert was closed, or could not be displayed. Either way the caller must hear that it is over.
    void Ended(const Action& closingAction) const;

private:
    const AdFormat format;
    std::atomic<int> retryAttempt = 0;
    // Rises with each load, so that a retry can tell that another load has overtaken it.
    mutable std::atomic<int> loadsStarted = 0;
    bool subscribed = false;
};
