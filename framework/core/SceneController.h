#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Scenes.h"

namespace Corvane {

class BaseScene;

// A scene class as it is known by name. It serves the scene file of the same name.
struct SceneClass {
    std::string_view name;
    std::shared_ptr<BaseScene> (*create)();

    template <class T>
    static SceneClass Of() {
        return {T::kName, []() -> std::shared_ptr<BaseScene> { return std::make_shared<T>(); }};
    }
    // Lets it be found by its name.
    static void Register(SceneClass sceneClass);
};

// The scene changes throw for a scene that does not exist, and leave the current one as it is.
class ISceneController {
public:
    // Null before the first InitOnce.
    virtual const std::shared_ptr<BaseScene>& CurScene() const = 0;
    // Null when the current scene is of another class.
    template <class T>
    T* GetScene() const {
        return CurSceneName() == T::kName ? static_cast<T*>(CurScene().get()) : nullptr;
    }
    // The name of the current scene's class; empty while there is none.
    std::string_view CurSceneName() const;

    // Makes the scene object of the scene that is being loaded, and on the first call starts the application.
    virtual void InitOnce(const Ref<Node>& gameLoader) = 0;

    virtual void LoadScene(std::string_view sceneName) = 0;
    virtual void LoadScene(SceneClass sceneClass) = 0;
    virtual std::shared_ptr<SceneOperation> LoadSceneAsync(SceneClass sceneClass) = 0;
    virtual std::shared_ptr<SceneOperation> UnLoadScene(SceneClass sceneClass) = 0;
    // Loads it in the background and holds it back until ChangeScene.
    virtual std::shared_ptr<SceneOperation> PreLoadScene(SceneClass sceneClass) = 0;
    virtual void ChangeScene(SceneOperation& operation) = 0;

protected:
    ~ISceneController() = default;
};

// Turns each loaded scene into a scene object, and changes scenes.
class SceneController final : public ISceneController {
public:
    static ISceneController& Instance();
    // The current scene. Throws while there is none.
    static BaseScene& Scene();

    const std::shared_ptr<BaseScene>& CurScene() const override { return curScene; }
    void InitOnce(const Ref<Node>& gameLoader) override;
    void LoadScene(std::string_view sceneName) override;
    void LoadScene(SceneClass sceneClass) override;
    std::shared_ptr<SceneOperation> LoadSceneAsync(SceneClass sceneClass) override;
    std::shared_ptr<SceneOperation> UnLoadScene(SceneClass sceneClass) override;
    std::shared_ptr<SceneOperation> PreLoadScene(SceneClass sceneClass) override;
    void ChangeScene(SceneOperation& operation) override;

private:
    SceneController();
    void LeaveFor(SceneClass next);
    void OnSceneLoaded();

    bool bFirst = true;
    // Without a name while none is chosen.
    SceneClass loadSceneType{};
    SceneClass preLoadSceneType{};
    std::shared_ptr<BaseScene> curScene;
    bool awaitingInit = false;
};

}  // namespace Corvane

using Corvane::SceneClass;
using Corvane::SceneController;
