#include "framework/core/UniformScene.h"

#include "framework/core/ClownController.h"
#include "framework/core/GI.h"
#include "framework/core/ObjectPoolManager.h"
#include "framework/ui/UIManager.h"

using Corvane::ClownController;

void UniformScene::Init() {
    GI::UIMgr().InitCanvas();
    ClownController::SetInstance(BaseObject::Make<ClownController>().Get());
}

void UniformScene::OnDestroy() {
    // The panels of the main canvas go with the scene, without closing.
    constexpr int kAllPanels = 1000;
    GI::PoolMgr().DestroyAllPool();
    GI::UIMgr().AddPanelCount(-kAllPanels);
    ClownController::SetInstance(nullptr);
}
