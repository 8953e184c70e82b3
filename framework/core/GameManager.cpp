#include "framework/core/GameManager.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Registration.h"
#include "framework/core/GameHooks.h"
#include "framework/core/UpdateController.h"

REGISTER_COMPONENT(GameManager, Component)

namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;

Ref<GameManager> m_ins;

}  // namespace

GameManager::GameManager() : updateCtrl(std::make_unique<Corvane::UpdateController>()) {}
GameManager::~GameManager() = default;

const Ref<GameManager>& GameManager::Instance() {
    return m_ins;
}

void GameManager::OnCreate() {
    m_ins = this;
    GetNode()->KeepAcrossScenes();
    Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
    if (const auto& initNetwork = GameHooks::Instance().initNetwork) initNetwork();
}

void GameManager::OnFrame() {
    updateCtrl->Update();
    OnUpdate();
}
