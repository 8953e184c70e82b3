#pragma once

#include <string_view>

#include "framework/core/BaseComponent.h"

// One voice of MyAudioCtrl's pool, beside the audio source that it drives. Once an effect has ended the item goes on to
// other sounds, so whoever keeps it to stop it early lets go of it in recyleCallBck.
class AudioItem : public BaseComponent {
public:
    static constexpr int kEveryPage = -1;

    // An effect plays once and music loops. A missing sound logs an error, changes nothing and gives null.
    Ref<AudioItem> PlayMusic(bool effect, std::string_view name, int page, float volume);
    // Sets the volume by the page that is shown and the player's switches.
    void ShowAudio();
    // Stops the sound and hands the item back. Does nothing when none is playing.
    void Kill();

    void AddRecyleCallBack(Handler<> callback) { recyleCallBck = std::move(callback); }
    void SetRecyleCallBack(Handler<const Ref<AudioItem>&> callback) { recyleItemCallBack = std::move(callback); }

    bool isEffect = false;
    bool isActive = false;
    // The bottom bar's page on which it is heard.
    int showIndex = kEveryPage;
    float curVolume = 0;
    // Runs once, when this sound ends or is killed.
    Handler<> recyleCallBck;

private:
    bool IsAudible() const;

    TimerHandle audioTimer;
    Handler<const Ref<AudioItem>&> recyleItemCallBack;
};
