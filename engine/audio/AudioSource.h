#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

// A sound file. It has its length with or without a sound device, and is decoded when it is first heard.
class AudioClip {
public:
    // From the bytes of an MP3 file; null when they are none.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);
    ~AudioClip();

    // The file's name without its ending.
    const std::string& Name() const { return name; }
    const std::string& Bytes() const { return bytes; }
    float Length() const { return length; }

    struct Samples;
    const Samples* Decoded();

private:
    AudioClip();

    std::string name;
    std::string bytes;
    float length = 0;
    std::unique_ptr<Samples> samples;
};

// Plays one clip at a time, and any number of one-shots over it. Sound follows real time, not the time scale. Without a
// sound device everything behaves the same, silently.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float value);

    // From the start, or from the time set since the last stop.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    void Stop();
    void Pause();
    bool IsPlaying() const { return playing && !paused; }
    float Time() const { return time; }
    void SetTime(float seconds);

protected:
    void OnHide() override { Stop(); }

private:
    void OnFrame() override;

    float volume = 1;
    bool playing = false;
    bool paused = false;
    float time = 0;
    int voice = 0;
};

// The sound device. The window opens it; programs without a display leave it closed.
namespace AudioDevice {

// Without a device it does nothing.
void Open();
// It cuts every sound off. Loops go on once the device is open again.
void Close();

}  // namespace AudioDevice
