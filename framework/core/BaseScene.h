#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/core/EventLoop.h"
#include "framework/core/IRoutineManager.h"
#include "framework/core/NotifyController.h"

namespace Corvane {

// The framework's side of a loaded scene: its plain objects, events, commands and routines, which all end with it.
class IBaseScene : public IUpdate,
                   public IEventOperation,
                   public ICommandOperation,
                   public IChainOperation,
                   public IRoutineManager {
public:
    virtual ~IBaseScene() = default;

    virtual std::string_view SceneName() const = 0;
    virtual bool IsDestroyed() const = 0;

    // Makes the node "SceneDispatcher", which steps the scene and owns its routines.
    virtual void Init_OnSceneLoaded() = 0;
    // Comes after the OnCreate of the scene's components, and before their OnStart.
    virtual void Init() = 0;
    virtual void Destroy() = 0;
};

// A scene class has a `kName`, the name of the scene file that it serves, and gives it to this constructor.
class BaseScene : public IBaseScene {
public:
    std::string_view SceneName() const final { return sceneName; }
    bool IsDestroyed() const final { return destroyed; }

    void Init_OnSceneLoaded() final;
    void Init() override {}
    // Steps the objects, then delivers queued events until there are none.
    void Update() final;
    void Destroy() final;

    // A scene writes no report by itself: see MemoryDetector.
    void MemoryReport(const std::string& /*filePath*/) const {}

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
    friend class SceneObject;

    // Keeps the object alive until it is destroyed or the scene is dropped.
    void Keep(std::shared_ptr<BaseObject> object);
    void AddToUpdateController(BaseObject& object) { updateController.Add(object); }
    void RemoveFromUpdateController(BaseObject& object) { updateController.Remove(object); }
    void AddToNotifyController(BaseObject& object) { notifyController.Add(object); }
    void RemoveFromNotifyController(BaseObject& object) { notifyController.Remove(object); }

    std::string_view sceneName;
    Ref<Component> sceneDispatcher;
    std::vector<std::shared_ptr<BaseObject>> kept;
    bool destroyed = false;
};

}  // namespace Corvane

using Corvane::BaseScene;
