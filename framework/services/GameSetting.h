/*
 * Gathers the language, music, effect and vibration settings behind one interface, so callers need
 * not know which service keeps which. The implementation passes the audio calls on and reads the
 * language from its manager; only the vibration switch lives in the object itself.
 */
#pragma once

#include "engine/platform/Device.h"

// One face for the settings that the language manager and the audio service keep.
class IGameSetting {
public:
    virtual ~IGameSetting() = default;

    virtual void Save() = 0;
    virtual SystemLanguage Language() const = 0;
    virtual void SetLanguage(SystemLanguage language) = 0;
    virtual bool SwitchBGMAudio() const = 0;
    virtual void SetSwitchBGMAudio(bool on) = 0;
    virtual bool SwitchEffectAudio() const = 0;
    virtual void SetSwitchEffectAudio(bool on) = 0;
    virtual float VolumeBGM() const = 0;
    virtual void SetVolumeBGM(float volume) = 0;
    virtual float VolumeEffect() const = 0;
    virtual void SetVolumeEffect(float volume) = 0;
    virtual bool SwitchVibration() const = 0;
    virtual void SetSwitchVibration(bool on) = 0;
};

class GameSetting final : public IGameSetting {
public:
    // The vibration switch is shared only through this instance; a GameSetting made separately
    // would have its own.
    static IGameSetting& Instance();

    void Save() override;
    SystemLanguage Language() const override;
    // The language follows the device and cannot be chosen.
    void SetLanguage(SystemLanguage) override {}
    bool SwitchBGMAudio() const override;
    void SetSwitchBGMAudio(bool on) override;
    bool SwitchEffectAudio() const override;
    void SetSwitchEffectAudio(bool on) override;
    float VolumeBGM() const override;
    void SetVolumeBGM(float volume) override;
    float VolumeEffect() const override;
    void SetVolumeEffect(float volume) override;
    bool SwitchVibration() const override { return switchVibration; }
    void SetSwitchVibration(bool on) override { switchVibration = on; }

private:
    // Off until SetSwitchVibration() turns it on.
    bool switchVibration = false;
};
