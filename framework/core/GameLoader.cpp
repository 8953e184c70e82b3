#include "framework/core/GameLoader.h"

#include "engine/scene/Registration.h"
#include "framework/core/SceneController.h"

REGISTER_COMPONENT(GameLoader, Component)

void GameLoader::OnCreate() {
    SceneController::Instance().InitOnce(GetNode());
}
