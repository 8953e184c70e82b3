/*
 * Turns vibration requests into device pulses of fixed or scaled length, all behind the same
 * switch.
 */
#include "framework/services/Visrator.h"

#include "engine/platform/Device.h"

namespace {

constexpr int kPulseMilliseconds = 60;
constexpr int kHandheldMilliseconds = 250;

}  // namespace

Visrator& Visrator::Instance() {
    static Visrator instance;
    return instance;
}

void Visrator::SetVibrator(float intensity) const {
    // The cast drops fractions: an intensity of 0.99 gives 59 milliseconds, and 0.01 gives 0.
    if (IsOn) Device::Vibrate(static_cast<std::int64_t>(intensity * kPulseMilliseconds));
}

void Visrator::SoundVibrator(Style) const {
    if (IsOn) Device::Vibrate(kPulseMilliseconds);
}

void Visrator::EngineVibrator() const {
    if (IsOn) Device::Vibrate(kHandheldMilliseconds);
}
