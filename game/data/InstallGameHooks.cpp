/*
 * Fills the framework's hooks with calls into the game, so that starting the network, reaching the
 * saved data and playing mask sounds go through GameHooks.
 */
#include "game/data/InstallGameHooks.h"

#include "framework/core/GameHooks.h"
#include "game/data/audio/MyAudioCtrl.h"
#include "game/data/saves/DataManager.h"
#include "game/net/EntireManager.h"

void InstallGameHooks() {
    GameHooks& hooks = GameHooks::Instance();
    hooks.initNetwork = [] { EntireManager::Instance().Init(); };
    hooks.data = DataManager::Instance;
    hooks.playMaskSound = [](const char* sound) {
        if (const Ref<MyAudioCtrl>& audio = MyAudioCtrl::Instance()) audio->PlayEffect(sound);
    };
}
