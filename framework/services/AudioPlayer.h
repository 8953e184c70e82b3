/*
 * Plays one named clip on a source that Init() supplies, behind an interface that its owner
 * updates each frame. The fades advance only in Update(), so without those calls a gentle stop
 * never finishes.
 */
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    virtual bool isPlaying() const = 0;
    virtual void Init(const Ref<AudioSource>& source) = 0;
    virtual void Destroy() = 0;
    virtual void SetStart(bool gently) = 0;
    virtual void SetStop(bool gently) = 0;
    virtual void Reset() = 0;
    // Called by its owner once a frame.
    virtual void Update() = 0;
};

// Loops one clip on a source, and can fade it in and out.
class AudioPlayer final : public IAudioPlayer {
public:
    enum class StateEnum { Over, Begin, Normal, End };

    explicit AudioPlayer(std::string audioName) : audioName(std::move(audioName)) {}

    // Asks the source and not the state; false before Init() has supplied a source.
    bool isPlaying() const override { return audioSource && audioSource->IsPlaying(); }
    void Init(const Ref<AudioSource>& source) override;
    void Destroy() override { SetState(StateEnum::Over); }
    // Starts nothing: it only chooses whether the updates in Begin fade the volume in.
    void SetStart(bool gently) override { bBeginGently = gently; }
    void SetStop(bool gently) override;
    void Reset() override;
    void Update() override;

    StateEnum State() const { return curState; }

private:
    static constexpr float fixBeginDuration = 1;
    // The elapsed time is divided by the duration: 0.15 into the fade-out the share is 1 - 0.15 /
    // 0.6 = 0.75.
    static constexpr float fixEndDuration = 0.6f;

    void SetState(StateEnum state);
    void UpdateBegin();
    void UpdateEnd();
    void SetLoudness(float share);

    bool bBeginGently = false;
    float beginGentlyTime = 0;
    bool bEndGently = false;
    float endGentlyTime = 0;
    Ref<AudioSource> audioSource;
    std::string audioName;
    StateEnum curState = StateEnum::Over;
};
