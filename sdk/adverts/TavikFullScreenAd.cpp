#include "sdk/adverts/TavikFullScreenAd.h"

#include <algorithm>

#include "sdk/adverts/TavikMediationManager.h"
#include "sdk/common/TavikCommon.h"

namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void TavikFullScreenAd::SetUp(const std::string& unitId, AdCallbacks callbacks) {
    adUnitId = unitId;
    retryAttempt = 0;
    if (!std::exchange(subscribed, true)) MediationService::Current().Subscribe(format, std::move(callbacks));
}

void TavikFullScreenAd::Load() const {
    ++loadsStarted;
    MediationService::Current().Load(format, adUnitId);
}

bool TavikFullScreenAd::IsReady() const {
    return !adUnitId.empty() && MediationService::Current().IsReady(format, adUnitId);
}

void TavikFullScreenAd::Show() const {
    MediationService::Current().Show(format, adUnitId);
}

void TavikFullScreenAd::Loaded(const std::string& unitId) {
    retryAttempt = 0;
    TavikMediationManager::LogAdLoad(adtype, unitId);
}

void TavikFullScreenAd::LoadFailed(const std::string& unitId, const AdError& error) {
    TavikMediationManager::LogAdLoadFail(adtype, unitId, error);
    const int seconds = 1 << std::min(kMostDoublings, ++retryAttempt);
    const auto retry = [this, failedLoad = loadsStarted.load()] {
        if (loadsStarted == failedLoad) Load();
    };
    TavikCommon::DelayRunActionDelay(retry, seconds);
}

void TavikFullScreenAd::Ended(const Action& closingAction) const {
    if (closingAction) TavikCommon::DelayRunActionNext(closingAction);
    Load();
}
