#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/EventLoop.h"
#include "framework/core/IRoutineManager.h"
#include "framework/core/NotifyController.h"

namespace Corvane {

// The framework's side of a loaded scene: its plain objects, events, commands and routines, which all end with it. A
// scene class has a `kName`, the name of the scene file that it serves, and gives it to this constructor.
class BaseScene : public IUpdate,
                  public IEventOperation,
                  public ICommandOperation,
                  public IChainOperation,
                  public IRoutineManager {
public:
    virtual ~BaseScene() = default;

    std::string_view SceneName() const { return sceneName; }
    bool IsDestroyed() const { return destroyed; }

    // Makes the node "SceneDispatcher", which steps the scene and owns its routines.
    void Init_OnSceneLoaded();
    // Comes after the OnCreate of the scene's components, and before their OnStart.
    virtual void Init() {}
    // Steps the objects, then delivers queued events until there are none.
    void Update() final;
    void Destroy();

    // Keeps the object alive until it is destroyed or the scene is dropped.
    void Keep(std::shared_ptr<BaseObject> object);

    void AddHandler(const EventHandler& handler) final { loop.AddHandler(handler); }
    void RemoveHandler(const EventHandler& handler) final { loop.RemoveHandler(handler); }
    void Deliver(const std::type_info& type, const BaseEvent& event) final { loop.Deliver(type, event); }
    void Enqueue(QueuedEvent event) final { loop.Enqueue(std::move(event)); }

    void SendCmd(ICommand& command) final { notifyController.SendCmd(command); }
    void PostCmd(std::shared_ptr<ICommand> command) final { notifyController.PostCmd(std::move(command)); }
    void DispatchCmd() final { notifyController.DispatchCmd(); }
    void InitChainPoints(const std::vector<std::string>& names) final { notifyController.InitChainPoints(names); }

    Routine StartRoutine(const Routine& routine) final { return routine.Start(sceneDispatcher); }
    void StopAllRoutines() final { Routine::StopAllOf(sceneDispatcher); }

    UpdateController updateController;
    NotifyController notifyController;
    EventLoop loop;

protected:
    explicit BaseScene(std::string_view name) : sceneName(name) {}

    virtual void OnDestroy() {}

private:
    std::string_view sceneName;
    Ref<Component> sceneDispatcher;
    std::vector<std::shared_ptr<BaseObject>> kept;
    bool destroyed = false;
};

}  // namespace Corvane

using Corvane::BaseScene;
