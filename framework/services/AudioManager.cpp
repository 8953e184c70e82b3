/*
 * Plays music on one source and effects on another, and keeps the switches and volumes in the
 * stored settings. OnCreate adds both sources before it reads the settings, because SetVolumeBGM
 * writes to the music source. Paths are turned into clips by FindClip. Effects then pass through
 * PrepareEffect, while music starts in StartMusic, in the tween methods once FadeMusic has brought
 * the old volume down to 0.
 */
#include "framework/services/AudioManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/TextFormat.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/AudioSoundConfig.h"
#include "framework/services/SettingData.h"

namespace {

constexpr std::string_view openBGMKey = "switchBGMKey";
constexpr std::string_view openEffectAudioKey = "SwitchEffectAudioKey";
constexpr std::string_view bgmVolumeKey = "bgmVolumeKey";
constexpr std::string_view effectVolumeKey = "effectVolumeKey";
constexpr float kDefaultVolume = 0.8f;

Ref<AudioManager> instance;

float ClampVolume(float volume) {
    // NaN fails the comparison and becomes 0; 1.5 becomes 1 and -0.2 becomes 0.
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

IAudioManager& AudioManager::Instance() {
    if (!instance) throw QuillonFrameworkException("the audio service is not running");
    return *instance;
}

std::shared_ptr<AudioClip> AudioManager::FindClip(const std::string& path) {
    const std::string assetPath = "Assets/Orvath/Music/" + path;
    auto clip = Corvane::AssetsManager::Instance().GetAudioClip("audio", assetPath);
    if (!clip) Console::Error(Format("音效[{0}]未找到，请检测", assetPath));
    return clip;
}

void AudioManager::OnCreate() {
    instance = this;
    GetNode()->KeepAcrossScenes();
    audioBackground = GetNode()->Add<AudioSource>();
    audioEffect = GetNode()->Add<AudioSource>();
    InitValue();
}

void AudioManager::InitValue() {
    // The music switch stands for the whole set: without it nothing is read and the defaults are
    // stored.
    if (!SettingData::ContainsKey(openBGMKey) || !ReadStoredValues()) StoreDefaults();
    audioBackground->SetEnabled(openBGM);
}

// A value that does not convert makes the whole file count as damaged.
bool AudioManager::ReadStoredValues() {
    try {
        openBGM = SettingData::Get<bool>(openBGMKey);
        openEffectAudio = SettingData::Get<bool>(openEffectAudioKey);
        // The setters clamp the value and write it back at once. If a later read fails,
        // StoreDefaults replaces what was already taken over.
        SetVolumeBGM(SettingData::Get<float>(bgmVolumeKey));
        SetVolumeEffect(SettingData::Get<float>(effectVolumeKey));
        return true;
    } catch (const std::invalid_argument& error) {
        Console::Error(error.what());
        SettingData::Clear();
        return false;
    }
}

void AudioManager::StoreDefaults() {
    openBGM = true;
    openEffectAudio = true;
    SetVolumeBGM(kDefaultVolume);
    SetVolumeEffect(kDefaultVolume);
    // The volumes were saved by their setters; the switches still need Set, followed by one Save
    // for both.
    SettingData::Set(openBGMKey, openBGM);
    SettingData::Set(openEffectAudioKey, openEffectAudio);
    SettingData::Save();
}

void AudioManager::SetVolumeBGM(float volume) {
    volume_bg = ClampVolume(volume);
    audioBackground->SetVolume(volume_bg);
    SettingData::SetAndSave(bgmVolumeKey, volume_bg);
}

void AudioManager::SetVolumeEffect(float volume) {
    volume_effect = ClampVolume(volume);
    SettingData::SetAndSave(effectVolumeKey, volume_effect);
}

void AudioManager::SetOpenEffectAudio(bool on) {
    SettingData::SetAndSave(openEffectAudioKey, on);
    openEffectAudio = on;
}

void AudioManager::SetOpenBGMAudio(bool on) {
    SettingData::SetAndSave(openBGMKey, on);
    openBGM = on;
    audioBackground->SetEnabled(on);
}

bool AudioManager::PrepareEffect(const std::shared_ptr<AudioClip>& clip) {
    if (!openEffectAudio) return false;
    if (!clip) {
        Console::Error("音效_clip为 null，请检测");
        return false;
    }
    // SetVolumeEffect leaves the source alone, so a new volume reaches it here, with the next
    // effect.
    audioEffect->SetVolume(volume_effect);
    return true;
}

void AudioManager::PlayBlockEffect(const std::string& path) {
    // Checked here as well as in PrepareEffect, so that a switched-off effect does not load the
    // bundle.
    if (!openEffectAudio || path.empty()) return;
    if (const auto clip = FindClip(path)) PlayBlockEffect(clip);
}

void AudioManager::PlayBlockEffect(const std::shared_ptr<AudioClip>& clip) {
    if (!PrepareEffect(clip)) return;
    audioEffect->Stop();
    audioEffect->clip = clip;
    audioEffect->Play();
}

void AudioManager::PlayEffect(const std::string& path) {
    if (!openEffectAudio || path.empty()) return;
    if (const auto clip = FindClip(path)) PlayEffect(clip);
}

void AudioManager::PlayEffect(const std::shared_ptr<AudioClip>& clip) {
    if (PrepareEffect(clip)) audioEffect->PlayOneShot(clip);
}

void AudioManager::StartMusic(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    audioBackground->Stop();
    audioBackground->clip = clip;
    audioBackground->loop = loop;
    audioBackground->SetVolume(volume);
    // With the source disabled the clip is still put in place, so RestartBGM can play it once
    // music is switched on.
    if (audioBackground->Enabled()) audioBackground->Play();
}

void AudioManager::FadeMusic(float volume, float seconds, std::function<void()> then) {
    const auto setVolume = [this](float value) { audioBackground->SetVolume(value); };
    Tweens::Value(this, audioBackground->Volume(), volume, seconds, setVolume)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, std::move(then));
}

void AudioManager::PlayBGM(const std::shared_ptr<AudioClip>& clip, bool loop) {
    StartMusic(clip, loop, volume_bg);
}

void AudioManager::PlayBGM(const std::string& path, bool loop) {
    if (path.empty()) return;
    if (const auto clip = FindClip(path)) PlayBGM(clip, loop);
}

void AudioManager::PlayBGMWithTween(const std::string& path, bool loop, float fadeIn, float fadeOut) {
    const auto clip = path.empty() ? nullptr : FindClip(path);
    // Returning before the fade leaves the old music playing when the clip is missing.
    if (!clip) return;
    FadeMusic(0, fadeOut, [=, this] {
        StartMusic(clip, loop, 0);
        // Read after the fade-out, so a volume set meanwhile is the one aimed at.
        FadeMusic(volume_bg, fadeIn);
    });
}

void AudioManager::PlayBGMWithTween(const AudioSoundConfigItem* row, bool loop, float fadeIn, float fadeOut) {
    const auto clip = row ? FindClip(row->path) : nullptr;
    if (!clip) return;
    // The row is copied, since the callback can run after this method has returned, when the
    // pointer may no longer be valid.
    FadeMusic(0, fadeOut, [=, this, item = *row] {
        StartMusic(clip, loop, 0);
        audioBackground->SetTime(item.startTime);
        // The row's volume is the target and volume_bg only decides whether there is sound: 0.3
        // with a row volume of 0.6 gives 0.6, while 0 gives 0.
        FadeMusic(volume_bg > 0 ? item.volume : 0, fadeIn);
    });
}

void AudioManager::RestartBGM() {
    if (openBGM) audioBackground->Play();
}
