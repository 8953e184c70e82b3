#include "framework/core/BaseScene.h"

#include "framework/core/SceneController.h"

namespace Corvane {
namespace {

// Steps the scene that was current when it was created.
class SceneDispatcher : public Component {
    void OnCreate() override { curScene = SceneController::Instance().CurScene(); }
    void OnFrame() override { curScene->Update(); }

    std::shared_ptr<IBaseScene> curScene;
};

}  // namespace

void BaseScene::Init_OnSceneLoaded() {
    sceneDispatcher = Node::Create("SceneDispatcher")->Add<SceneDispatcher>();
}

void BaseScene::Update() {
    if (destroyed) return;
    // Here, and not in Destroy, because here none of them is in the middle of a call.
    std::erase_if(kept, [](const auto& object) { return object->IsDestroyed(); });
    updateController.Update();
    while (const QueuedEvent next = loop.GetEvent()) loop.Deliver(*next.type, *next.event);
}

void BaseScene::Destroy() {
    if (destroyed) return;
    destroyed = true;
    StopAllRoutines();
    OnDestroy();
}

void BaseScene::Keep(std::shared_ptr<BaseObject> object) {
    kept.push_back(std::move(object));
}

}  // namespace Corvane
