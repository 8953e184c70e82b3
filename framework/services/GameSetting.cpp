/*
 * Forwards the settings to the services that own them. The getters ask the language manager or the
 * audio service at each call, so a value changed there directly is seen here at once.
 */
#include "framework/services/GameSetting.h"

#include "framework/services/AudioManager.h"
#include "framework/services/LanguageManager.h"
#include "framework/services/SettingData.h"

IGameSetting& GameSetting::Instance() {
    static GameSetting instance;
    return instance;
}

void GameSetting::Save() {
    // No setter of this class calls Save() itself.
    SettingData::Save();
}

SystemLanguage GameSetting::Language() const {
    return LanguageManager::Instance().CurLanguage();
}

bool GameSetting::SwitchBGMAudio() const {
    return AudioManager::Instance().OpenBGMAudio();
}

void GameSetting::SetSwitchBGMAudio(bool on) {
    AudioManager::Instance().SetOpenBGMAudio(on);
}

bool GameSetting::SwitchEffectAudio() const {
    return AudioManager::Instance().OpenEffectAudio();
}

void GameSetting::SetSwitchEffectAudio(bool on) {
    AudioManager::Instance().SetOpenEffectAudio(on);
}

float GameSetting::VolumeBGM() const {
    // AudioPlayer divides this value by 100, so 50 stands for half loudness.
    return AudioManager::Instance().VolumeBGM();
}

void GameSetting::SetVolumeBGM(float volume) {
    AudioManager::Instance().SetVolumeBGM(volume);
}

float GameSetting::VolumeEffect() const {
    return AudioManager::Instance().VolumeEffect();
}

void GameSetting::SetVolumeEffect(float volume) {
    AudioManager::Instance().SetVolumeEffect(volume);
}
