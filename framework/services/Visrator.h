#pragma once

#include <string_view>

// The vibration service. While it is switched off it asks nothing of the device.
class Visrator {
public:
    enum class Style { Default, Style1519, Style1520, Style1521 };
    static constexpr std::string_view mainKey = "visratorIsOnKey";

    static Visrator& Instance();

    bool IsOn = true;
    void SetOninit(bool on) { IsOn = on; }

    // An intensity of 1 lasts 60 milliseconds.
    void SetVibrator(float intensity) const;
    // Every style is one pulse of that length.
    void SoundVibrator(Style style) const;
    void EngineVibrator() const;
};
