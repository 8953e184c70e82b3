#include "framework/core/GI.h"

#include <utility>

#include "framework/core/BaseScene.h"
#include "framework/core/ClownController.h"
#include "framework/core/GameHooks.h"
#include "framework/core/Log.h"
#include "framework/core/ObjectPoolManager.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/SceneController.h"
#include "framework/core/TimerManager.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/AudioManager.h"
#include "framework/services/ConfigManager.h"
#include "framework/services/ConfigReader.h"
#include "framework/services/DataAnalytics.h"
#include "framework/services/GameSetting.h"
#include "framework/services/HttpController.h"
#include "framework/services/LanguageManager.h"
#include "framework/services/SpriteManager.h"
#include "framework/services/Templates.h"
#include "framework/ui/AlertManager.h"
#include "framework/ui/UIManager.h"

using namespace Corvane;

void GI::InitStatics() {
    static bool started = false;
    if (std::exchange(started, true)) return;

    Log::Info("GI Init Start");
    SceneController::Instance();
    UIManager::Instance();
    AlertManager::Instance();
    ObjectPoolManager::Instance();
    TimerManager::Instance();
    AssetsManager::Instance();
    SpriteManager::Instance();
    if (GameHooks::Instance().data) Data();
    ConfigReader::Instance();
    HttpController::Instance();
    DataAnalytics::Instance();
    ConfigManager::Instance();
    LanguageManager::Instance();
    GameSetting::Instance();
    Templates::Load();
    Log::Info("GI Init Completed");
}

DataManager& GI::Data() {
    InitStatics();
    const auto& data = GameHooks::Instance().data;
    if (!data) throw QuillonFrameworkException("The game has not set GameHooks::data");
    return data();
}

ISceneController& GI::SceneCtrl() {
    InitStatics();
    return SceneController::Instance();
}

IRoutineManager& GI::RoutineMgr() {
    InitStatics();
    return SceneController::Scene();
}

IEventOperation& GI::EventCtrl() {
    InitStatics();
    return SceneController::Scene();
}

ICommandOperation& GI::CmdCtrl() {
    InitStatics();
    return SceneController::Scene();
}

IClownController* GI::ClownCtrl() {
    InitStatics();
    return ClownController::Instance();
}

IUIManager& GI::UIMgr() {
    InitStatics();
    return UIManager::Instance();
}

IAlertManager& GI::AlertMgr() {
    InitStatics();
    return AlertManager::Instance();
}

IObjectPoolManager& GI::PoolMgr() {
    InitStatics();
    return ObjectPoolManager::Instance();
}

ITimerManager& GI::TimerMgr() {
    InitStatics();
    return TimerManager::Instance();
}

IAssetsManager& GI::AssetMgr() {
    InitStatics();
    return AssetsManager::Instance();
}

ISpriteManager& GI::SpriteMgr() {
    InitStatics();
    return SpriteManager::Instance();
}

IAudioManager& GI::AudioMgr() {
    InitStatics();
    return AudioManager::Instance();
}

IConfigReader& GI::Config() {
    InitStatics();
    return ConfigReader::Instance();
}

IHttpController& GI::Http() {
    InitStatics();
    return HttpController::Instance();
}

IDataAnalytics& GI::Analytics() {
    InitStatics();
    return DataAnalytics::Instance();
}

ILanguageManager& GI::Language() {
    InitStatics();
    return LanguageManager::Instance();
}

IGameSetting& GI::Settings() {
    InitStatics();
    return GameSetting::Instance();
}
