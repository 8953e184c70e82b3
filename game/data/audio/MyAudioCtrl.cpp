/*
 * Hands out pooled audio items for effects and music. A started effect stands in showEffectList,
 * and in fightAudioList too when it belongs to the fight, until its item comes back through
 * RecyleItem; music keeps its item in bgmAudio. A change of the player's switches only has the
 * volume of these items worked out again.
 */
#include "game/data/audio/MyAudioCtrl.h"

#include "engine/scene/Registration.h"
#include "game/data/GameEvents.h"

REGISTER_COMPONENT(MyAudioCtrl, BaseComponent, audioItem)

void MyAudioCtrl::OnCreate() {
    SceneSingleton::OnCreate();
    Oninit();
}

void MyAudioCtrl::Oninit() {
    audioPool.clear();
    showEffectList.clear();
    fightAudioList.clear();
}

void MyAudioCtrl::AddEvent() {
    BaseComponent::AddEvent<AudioEffectEvent>(this, &MyAudioCtrl::UpdateAudioEffect);
    BaseComponent::AddEvent<AudioBgmEvent>(this, &MyAudioCtrl::UpdateAudioBgm);
}

void MyAudioCtrl::UpdateAudioEffect() {
    for (const Ref<AudioItem>& effect : showEffectList) effect->ShowAudio();
}

void MyAudioCtrl::UpdateAudioBgm() {
    if (bgmAudio) bgmAudio->ShowAudio();
}

void MyAudioCtrl::PlayBgm(std::string_view name, int page, float volume) {
    // A track that is already playing gives up its item to the new one, so music does not pile up.
    if (!bgmAudio) bgmAudio = GetNewItem();
    bgmAudio->PlayMusic(false, name, page, volume);
}

Ref<AudioItem> MyAudioCtrl::PlayEffect(std::string_view name, int page, float volume, bool isFightAudio) {
    if (name.empty()) return nullptr;
    Ref<AudioItem> item = GetNewItem();
    if (!item->PlayMusic(true, name, page, volume)) {
        // The item is still inactive, so Kill would do nothing; it goes back to the pool directly.
        RecyleItem(item);
        return nullptr;
    }
    showEffectList.push_back(item);
    if (isFightAudio) fightAudioList.push_back(item);
    return item;
}

void MyAudioCtrl::FightOver() {
    while (!fightAudioList.empty()) {
        const Ref<AudioItem> item = fightAudioList.front();
        // Kill also removes the item from this list through RecyleItem, so no iterator may be kept
        // across the call. Erasing first makes the loop end even if Kill finds the item inactive.
        fightAudioList.erase(fightAudioList.begin());
        item->Kill();
    }
}

Ref<AudioItem> MyAudioCtrl::GetNewItem() {
    Ref<AudioItem> item;
    if (audioPool.empty()) {
        item = audioItem.Instantiate<AudioItem>(GetNode());
        // Set once for each item: Kill clears the holder's callback but keeps this one.
        item->SetRecyleCallBack({this, &MyAudioCtrl::RecyleItem});
    } else {
        item = audioPool.front();
        audioPool.pop_front();
    }
    item->GetNode()->SetActive(true);
    return item;
}

void MyAudioCtrl::RecyleItem(const Ref<AudioItem>& item) {
    // `item` may be an element of the very lists that it leaves.
    const Ref<AudioItem> idle = item;
    std::erase(showEffectList, idle);
    std::erase(fightAudioList, idle);
    if (bgmAudio == idle) bgmAudio = nullptr;
    idle->GetNode()->SetActive(false);
    audioPool.push_back(idle);
}
