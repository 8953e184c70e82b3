/*
 * Drives the playback of a looping clip as a small state machine. Init() starts the source and
 * enters Begin, Update() moves a finished fade-in on to Normal, and SetStop() enters End, which
 * leads to Over at once or after a fade. Changes of state pass through SetState(), which stops the
 * source and drops its clip on reaching Over.
 */
#include "framework/services/AudioPlayer.h"

#include "engine/core/Clock.h"
#include "framework/services/AudioManager.h"

namespace {

// The fades read the music volume as a percentage.
constexpr float kVolumeDivisor = 100;

}  // namespace

void AudioPlayer::Init(const Ref<AudioSource>& source) {
    audioSource = source;
    audioSource->clip = AudioManager::FindClip(audioName);
    audioSource->loop = true;
    beginGentlyTime = endGentlyTime = 0;
    audioSource->Play();
    SetState(StateEnum::Begin);
}

void AudioPlayer::SetStop(bool gently) {
    bEndGently = gently;
    SetState(StateEnum::End);
}

void AudioPlayer::Reset() {
    SetState(StateEnum::Over);
    SetState(StateEnum::Begin);
}

void AudioPlayer::Update() {
    if (curState == StateEnum::Begin) UpdateBegin();
    if (curState == StateEnum::End) UpdateEnd();
}

void AudioPlayer::SetState(StateEnum state) {
    if (curState == state) return;
    curState = state;
    // A stop without a fade recurses straight to Over; the inner call does the clean-up, and the
    // outer one returns below because its own state is End.
    if (state == StateEnum::End && !bEndGently) SetState(StateEnum::Over);
    if (state != StateEnum::Over) return;

    beginGentlyTime = endGentlyTime = 0;
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = nullptr;
}

void AudioPlayer::UpdateBegin() {
    if (bBeginGently) {
        beginGentlyTime += Clock::Delta();
        if (beginGentlyTime < fixBeginDuration) return SetLoudness(beginGentlyTime / fixBeginDuration);
        beginGentlyTime = 0;
    }
    SetState(StateEnum::Normal);
}

void AudioPlayer::UpdateEnd() {
    if (bEndGently) {
        endGentlyTime += Clock::Delta();
        if (endGentlyTime < fixEndDuration) return SetLoudness(1 - endGentlyTime / fixEndDuration);
    }
    SetState(StateEnum::Over);
}

void AudioPlayer::SetLoudness(float share) {
    // With a music volume of 80 and a share of 0.25 this sets 80 * 0.25 / 100 = 0.2.
    if (audioSource) audioSource->SetVolume(AudioManager::Instance().VolumeBGM() * share / kVolumeDivisor);
}
