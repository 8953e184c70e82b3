#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/Mp3.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AudioSource, Component, loop)

struct AudioClip::Samples {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
};

namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBytesPerFrame = kSpeakers * sizeof(Sint16);
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
// Beside its channels the mixer has one stream, which decodes as it plays. Decoded whole, a minute of music would take
// 10 MB and stall the frame that starts it.
constexpr int kStream = kChannels;

// What a mixer channel plays. It holds the clip, so that the samples outlive the sound.
struct Voice {
    int id = 0;
    std::shared_ptr<AudioClip> clip;
    // A view into the clip's samples from the starting point on.
    Mix_Chunk part{};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

bool deviceOpen = false;
int lastVoiceId = 0;
std::array<Voice, kChannels + 1> voices;

SDL_RWops* Reading(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

void SetChannelVolume(int channel, float volume) {
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    channel == kStream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

// -1 when the voice has ended, or its channel plays something else by now.
int ChannelOf(int voice) {
    const auto* found = std::ranges::find(voices, voice, &Voice::id);
    return deviceOpen && voice != 0 && found != voices.end() ? static_cast<int>(found - voices.begin()) : -1;
}

int StartStream(const std::shared_ptr<AudioClip>& clip, float from, float volume) {
    Voice& voice = voices.at(kStream);
    voice.stream.reset(Mix_LoadMUSType_RW(Reading(*clip), MUS_MP3, 1));
    voice.clip = clip;
    SetChannelVolume(kStream, volume);
    const bool started = voice.stream && Mix_FadeInMusicPos(voice.stream.get(), -1, 0, from) == 0;
    if (!started) Console::Warning("cannot play the sound " + clip->Name() + ": " + Mix_GetError());
    return voice.id = started ? ++lastVoiceId : 0;
}

// 0 when nothing is heard.
int StartVoice(const std::shared_ptr<AudioClip>& clip, float from, bool loop, float volume) {
    if (deviceOpen && loop && !Mix_PlayingMusic()) return StartStream(clip, from, volume);
    const AudioClip::Samples* samples = deviceOpen ? clip->Decoded() : nullptr;
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return 0;

    // The mixer loops whole chunks, so a loop always starts at its beginning.
    const Mix_Chunk& whole = *samples->chunk;
    const Uint32 skipped = loop ? 0 : std::min(whole.alen, static_cast<Uint32>(from * kSampleRate) * kBytesPerFrame);
    Voice& voice = voices.at(channel);
    voice = {++lastVoiceId, clip, {0, whole.abuf + skipped, whole.alen - skipped, MIX_MAX_VOLUME}};
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, &voice.part, loop ? -1 : 0);
    return voice.id;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a line for every place where it has looked. SDL need not have been built with it.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string bytes) {
    const float length = Mp3Seconds(bytes);
    if (length <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip);
    clip->name = std::move(name);
    clip->bytes = std::move(bytes);
    clip->length = length;
    return clip;
}

const AudioClip::Samples* AudioClip::Decoded() {
    if (!samples) {
        samples = std::make_unique<Samples>();
        samples->chunk.reset(Mix_LoadWAV_RW(Reading(*this), 1));
        if (!samples->chunk) Console::Warning("cannot decode the sound " + name + ": " + Mix_GetError());
    }
    return samples->chunk ? samples.get() : nullptr;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    if (const int channel = ChannelOf(voice); channel >= 0) SetChannelVolume(channel, volume);
}

void AudioSource::Play() {
    if (playing) Stop();
    if (!clip) return;
    playing = true;
    voice = StartVoice(clip, time, loop, volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (shot) StartVoice(shot, 0, false, volume * volumeScale);
}

void AudioSource::Stop() {
    if (const int channel = ChannelOf(std::exchange(voice, 0)); channel >= 0) {
        channel == kStream ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    }
    playing = false;
    paused = false;
    time = 0;
}

void AudioSource::Pause() {
    paused = playing;
    if (const int channel = ChannelOf(voice); channel >= 0) channel == kStream ? Mix_PauseMusic() : Mix_Pause(channel);
}

void AudioSource::SetTime(float seconds) {
    const bool wasPlaying = IsPlaying();
    Stop();
    time = std::max(seconds, 0.0f);
    if (wasPlaying) Play();
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    // A loop goes on after the device has been closed for a while.
    if (loop && clip && voice != 0 && ChannelOf(voice) < 0) voice = StartVoice(clip, time, loop, volume);
    time += Clock::RealDelta();
    if (clip && time < clip->Length()) return;
    if (clip && loop) {
        time = std::fmod(time, clip->Length());
    } else {
        // The device runs a little behind the frames: the voice is left to end by itself.
        playing = false;
        time = 0;
    }
}

namespace AudioDevice {

void Open() {
    if (deviceOpen) return;
    SilenceAlsa();
    deviceOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
    if (deviceOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Console::Info("No sound device; playing silently");
    }
}

void Close() {
    if (!std::exchange(deviceOpen, false)) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    voices = {};
    Mix_CloseAudio();
}

}  // namespace AudioDevice
