#pragma once

#include <string_view>

// Only the names are declared here: include the header of each service that you call.
namespace Corvane {
class IAssetsManager;
class IClownController;
class ICommandOperation;
class IEventOperation;
class IHttpController;
class IObjectPoolManager;
class IRoutineManager;
class ISceneController;
class ITimerManager;
}  // namespace Corvane
class DataManager;
class IAlertManager;
class IAudioManager;
class IConfigReader;
class IDataAnalytics;
class IGameSetting;
class ILanguageManager;
class ISpriteManager;
class IUIManager;

// The service locator. Its first use brings all services up in a fixed order.
class GI {
public:
    static constexpr std::string_view Version = "1.4.9 - 2021.12.14";

    // Runs once. A service may use the locator while it is being brought up.
    static void InitStatics();

    static Corvane::ISceneController& SceneCtrl();
    // These three are the current scene, and throw while there is none.
    static Corvane::IRoutineManager& RoutineMgr();
    static Corvane::IEventOperation& EventCtrl();
    static Corvane::ICommandOperation& CmdCtrl();
    // Null between two scenes.
    static Corvane::IClownController* ClownCtrl();

    static IUIManager& UIMgr();
    static IAlertManager& AlertMgr();
    static Corvane::IObjectPoolManager& PoolMgr();
    static Corvane::ITimerManager& TimerMgr();
    static Corvane::IAssetsManager& AssetMgr();
    static ISpriteManager& SpriteMgr();
    static IAudioManager& AudioMgr();
    // Throws unless the game has set GameHooks::data.
    static DataManager& Data();
    static IConfigReader& Config();
    static Corvane::IHttpController& Http();
    static IDataAnalytics& Analytics();
    static ILanguageManager& Language();
    static IGameSetting& Settings();
};
