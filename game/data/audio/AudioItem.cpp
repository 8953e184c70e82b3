/*
 * Drives one audio source through the life of a sound. PlayMusic loads the clip, stores the
 * sound's page, volume and kind, and starts it; for an effect it also sets a timer of the clip's
 * length that ends in Kill. Kill tells the sound's holder first and the pool afterwards.
 */
#include "game/data/audio/AudioItem.h"

#include <fmt/core.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Console.h"
#include "engine/scene/Registration.h"
#include "framework/services/AssetsManager.h"
#include "game/model/GameModel.h"
#include "game/model/ScreenInterfaces.h"

REGISTER_COMPONENT(AudioItem, BaseComponent)

Ref<AudioItem> AudioItem::PlayMusic(bool effect, std::string_view name, int page, float volume) {
    const std::string path = "Assets/Orvath/Music/" + std::string(name);
    const std::shared_ptr<AudioClip> clip = Corvane::AssetsManager::Instance().GetAudioClip("audio", path);
    if (!clip) {
        Console::Error(fmt::format("音效[{0}]未找到，请检测", path));
        return nullptr;
    }
    showIndex = page;
    curVolume = volume;
    isEffect = effect;
    // Must be set before ShowAudio, which leaves the volume alone on an inactive item.
    isActive = true;
    if (isEffect) audioTimer = StartOnceTimer([this] { Kill(); }, clip->Length());

    const Ref<AudioSource> source = GetNode()->Get<AudioSource>();
    source->clip = clip;
    source->loop = !isEffect;
    // The volume comes first, or a silenced sound would be heard for a moment.
    ShowAudio();
    source->Play();
    return this;
}

void AudioItem::ShowAudio() {
    if (isActive) GetNode()->Get<AudioSource>()->SetVolume(IsAudible() ? curVolume : 0);
}

bool AudioItem::IsAudible() const {
    const GameModel& model = GameModel::Instance();
    if (showIndex != kEveryPage && model.bottomUICtrl->CurShowIndex() != showIndex) return false;
    return isEffect ? model.audioEffectIsOpen() : model.audioBgmIsOpen();
}

void AudioItem::Kill() {
    if (!isActive) return;
    // Cleared before the callbacks run, so that a callback which calls Kill again returns at once.
    isActive = false;
    std::exchange(recyleCallBck, nullptr)();
    showIndex = kEveryPage;
    curVolume = 0;
    audioTimer.Kill();
    // Comes last, because from here on the item may be given to another sound, whose state the
    // resets above would wipe.
    recyleItemCallBack(this);
}
