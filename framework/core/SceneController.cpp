/*
 * Steers the change from one scene to the next. A change has the engine load the scene, records
 * the class that is to serve it and destroys the current scene object. InitOnce, called with the
 * new scene's loader, then makes an object of the recorded class, or of one found by the active
 * scene's name. The engine's loaded event finally runs that object's Init.
 */
#include "framework/core/SceneController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentType.h"
#include "framework/core/GI.h"
#include "framework/core/GameManager.h"
#include "framework/core/ObjectPoolManager.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/UniformScene.h"
#include "framework/services/AudioManager.h"

namespace Corvane {
namespace {

constexpr int kFrameRate = 60;

// Built on first use, so Register works even while other statics are being initialised.
std::vector<SceneClass>& KnownClasses() {
    static std::vector classes{SceneClass::Of<LoadScene>(), SceneClass::Of<GameScene>()};
    return classes;
}

SceneClass ClassServing(std::string_view sceneName) {
    // The first match wins, so registering a second class under a known name does not replace the
    // earlier one.
    const auto known = std::ranges::find(KnownClasses(), sceneName, &SceneClass::name);
    if (known != KnownClasses().end()) return *known;
    // A name that belongs to a component type but not to a known scene class is refused; other
    // unknown names get UniformScene.
    if (sceneName == "BaseScene" || ComponentType::Named(sceneName)) throw std::runtime_error("没找到对应的场景类");
    return SceneClass::Of<UniformScene>();
}

void StartApplication() {
    Log::SetLogHelper(std::make_shared<DefaultLogHelper>());
    Node::Create("GameManager")->Add<GameManager>();
    Node::Create("AudioManager")->Add<AudioManager>();
    GI::InitStatics();
    GI::PoolMgr().InitPoolManager();
    Application::SetTargetFrameRate(kFrameRate);
}

}  // namespace

void SceneClass::Register(SceneClass sceneClass) {
    KnownClasses().push_back(sceneClass);
}

std::string_view ISceneController::CurSceneName() const {
    return CurScene() ? CurScene()->SceneName() : std::string_view{};
}

SceneController::SceneController() {
    Scenes::Loaded().Add(Owner::Forever(), [this](const std::string&) { OnSceneLoaded(); });
}

ISceneController& SceneController::Instance() {
    static SceneController controller;
    return controller;
}

BaseScene& SceneController::Scene() {
    const auto& scene = Instance().CurScene();
    if (!scene) throw QuillonFrameworkException("There is no current scene: no GameLoader has run yet");
    return *scene;
}

void SceneController::InitOnce(const Ref<Node>& gameLoader) {
    Console::Info(Format("Scene初始化 : [{0}]", Scenes::ActiveName()));
    // A null create means that no change was recorded, as for the very first scene.
    const SceneClass sceneClass = loadSceneType.create ? loadSceneType : ClassServing(Scenes::ActiveName());
    // It is still live if the scene was changed past this controller.
    if (curScene) curScene->Destroy();
    curScene = sceneClass.create();
    // Cleared so that a scene loaded past this controller is matched by its name, not by an old
    // choice.
    loadSceneType = {};
    awaitingInit = true;
    curScene->Init_OnSceneLoaded();
    // The first scene's Init_OnSceneLoaded has already run here, so it cannot count on what
    // StartApplication sets up.
    if (std::exchange(bFirst, false)) StartApplication();
    gameLoader->Destroy();
}

// A scene without a loader has no scene object of its own.
void SceneController::OnSceneLoaded() {
    // The exchange gives each scene object one Init, even if further scenes are loaded later.
    if (std::exchange(awaitingInit, false)) curScene->Init();
}

// Each change asks the engine first, which refuses an unknown scene and acts only at the end of the frame.
void SceneController::LoadScene(std::string_view sceneName) {
    // Resolved before the engine is asked, so a name that is refused here changes nothing.
    const SceneClass next = ClassServing(sceneName);
    Scenes::Load(sceneName);
    LeaveFor(next);
}

void SceneController::LoadScene(SceneClass sceneClass) {
    Scenes::Load(sceneClass.name);
    LeaveFor(sceneClass);
}

std::shared_ptr<SceneOperation> SceneController::LoadSceneAsync(SceneClass sceneClass) {
    auto operation = Scenes::LoadInBackground(sceneClass.name);
    LeaveFor(sceneClass);
    return operation;
}

std::shared_ptr<SceneOperation> SceneController::UnLoadScene(SceneClass sceneClass) {
    return Scenes::Unload(sceneClass.name);
}

std::shared_ptr<SceneOperation> SceneController::PreLoadScene(SceneClass sceneClass) {
    auto operation = Scenes::LoadInBackground(sceneClass.name);
    // The current scene object is left alone here; it is destroyed only in ChangeScene.
    operation->allowActivation = false;
    preLoadSceneType = sceneClass;
    return operation;
}

void SceneController::ChangeScene(SceneOperation& operation) {
    // Uses the class of the latest PreLoadScene, so the operation must come from that call.
    LeaveFor(preLoadSceneType);
    operation.allowActivation = true;
}

void SceneController::LeaveFor(SceneClass next) {
    loadSceneType = next;
    // The destroyed object stays in curScene until InitOnce replaces it, so CurScene is not null
    // in between.
    if (curScene) curScene->Destroy();
}

}  // namespace Corvane
