#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"

struct AudioSoundConfigItem;

// The framework's music and sound effects. A path is a file name below the music folder of the bundle "audio". Every
// change of a switch or a volume is saved at once.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual float VolumeBGM() const = 0;
    virtual void SetVolumeBGM(float volume) = 0;
    virtual float VolumeEffect() const = 0;
    virtual void SetVolumeEffect(float volume) = 0;
    virtual bool OpenEffectAudio() const = 0;
    virtual void SetOpenEffectAudio(bool on) = 0;
    virtual bool OpenBGMAudio() const = 0;
    virtual void SetOpenBGMAudio(bool on) = 0;

    // Cuts off the effect that was started this way before.
    virtual void PlayBlockEffect(const std::string& path) = 0;
    virtual void PlayBlockEffect(const std::shared_ptr<AudioClip>& clip) = 0;
    // Plays on top of the others.
    virtual void PlayEffect(const std::string& path) = 0;
    virtual void PlayEffect(const std::shared_ptr<AudioClip>& clip) = 0;
    virtual void PlayBGM(const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void PlayBGM(const std::string& path, bool loop) = 0;
    // Fades the old music out, then the new one in.
    virtual void PlayBGMWithTween(const std::string& path, bool loop, float fadeIn, float fadeOut) = 0;
    virtual void PlayBGMWithTween(const AudioSoundConfigItem* row, bool loop, float fadeIn, float fadeOut) = 0;
    virtual void PauseBGM() = 0;
    virtual void StopBGM() = 0;
    virtual void RestartBGM() = 0;
};

// The audio service, on a node of its own that outlives scenes.
class AudioManager final : public Component, public IAudioManager {
public:
    // Throws before the start-up has added the component.
    static IAudioManager& Instance();
    // Null, with an error in the log, when the bundle lacks it.
    static std::shared_ptr<AudioClip> FindClip(const std::string& path);

    float VolumeBGM() const override { return volume_bg; }
    void SetVolumeBGM(float volume) override;
    float VolumeEffect() const override { return volume_effect; }
    void SetVolumeEffect(float volume) override;
    bool OpenEffectAudio() const override { return openEffectAudio; }
    void SetOpenEffectAudio(bool on) override;
    bool OpenBGMAudio() const override { return openBGM; }
    void SetOpenBGMAudio(bool on) override;

    void PlayBlockEffect(const std::string& path) override;
    void PlayBlockEffect(const std::shared_ptr<AudioClip>& clip) override;
    void PlayEffect(const std::string& path) override;
    void PlayEffect(const std::shared_ptr<AudioClip>& clip) override;
    void PlayBGM(const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void PlayBGM(const std::string& path, bool loop) override;
    void PlayBGMWithTween(const std::string& path, bool loop, float fadeIn, float fadeOut) override;
    void PlayBGMWithTween(const AudioSoundConfigItem* row, bool loop, float fadeIn, float fadeOut) override;
    void PauseBGM() override { audioBackground->Pause(); }
    void StopBGM() override { audioBackground->Stop(); }
    void RestartBGM() override;

protected:
    void OnCreate() override;

private:
    void InitValue();
    bool ReadStoredValues();
    void StoreDefaults();
    bool PrepareEffect(const std::shared_ptr<AudioClip>& clip);
    void StartMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void FadeMusic(float volume, float seconds, std::function<void()> then = {});

    Ref<AudioSource> audioBackground;
    Ref<AudioSource> audioEffect;
    float volume_bg = 1;
    float volume_effect = 1;
    bool openEffectAudio = false;
    bool openBGM = false;
};
