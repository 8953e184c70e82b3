#include "game/data/InstallGameHooks.h"

#include "framework/core/GameHooks.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/saves/DataManager.h"

void InstallGameHooks() {
    GameHooks& hooks = GameHooks::Instance();
    hooks.data = DataManager::Instance;
    hooks.playMaskSound = [](const char* sound) {
        if (const Ref<MyAudioCtrl>& audio = MyAudioCtrl::Instance()) audio->PlayEffect(sound);
    };
}
