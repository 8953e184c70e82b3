/*
 * Runs both loading procedures from the constructor of the shared instance, so the first call of
 * Instance() returns only after the language and sound tables have been loaded.
 */
#include "framework/services/ConfigManager.h"

#include "framework/services/AudioSoundConfig.h"
#include "framework/services/LanguageConfig.h"

IConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

void ConfigManager::Init() {
    ConfigLoader::LoadProc_StreamingAssets();
    ConfigLoader::LoadProc_AssetBundles();
}

void ConfigLoader::LoadProc_StreamingAssets() {
    LanguageConfig::Load();
    AudioSoundConfig::Load();
}

void ConfigLoader::LoadProc_AssetBundles() {}
