#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "framework/core/SceneSingleton.h"
#include "game/data/audio/AudioItem.h"

// Plays the game's music and effects by file name ("qtdianji.mp3"), on pooled items. The player's switches silence
// sounds without stopping them. A sound tied to a page is silent unless that page is shown when it starts.
class MyAudioCtrl : public SceneSingleton<MyAudioCtrl> {
public:
    // Follows the two switches for as long as the current scene lasts.
    void AddEvent();
    void UpdateAudioEffect();
    void UpdateAudioBgm();

    // Loops the track, in place of the one before.
    void PlayBgm(std::string_view name, int page = AudioItem::kEveryPage, float volume = 1);
    // Null when the name is empty or the sound is missing.
    Ref<AudioItem> PlayEffect(std::string_view name, int page = AudioItem::kEveryPage, float volume = 1,
                              bool isFightAudio = false);
    // Cuts the fight's sounds short.
    void FightOver();

    Ref<AudioItem> GetNewItem();
    void RecyleItem(const Ref<AudioItem>& item);

    Template audioItem;
    std::vector<Ref<AudioItem>> showEffectList;
    Ref<AudioItem> bgmAudio;

protected:
    void OnCreate() override;

private:
    void Oninit();

    std::deque<Ref<AudioItem>> audioPool;
    std::vector<Ref<AudioItem>> fightAudioList;
};
