#include "framework/core/BaseObject.h"

#include "framework/core/BaseScene.h"
#include "framework/core/GameManager.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/core/SceneController.h"

namespace Corvane {

void BaseObject::Register() {
    const bool listens = dynamic_cast<INotify*>(this) != nullptr;
    if (!listens && !m_chainpoint.empty()) throw QuillonFrameworkException();
    updatable = dynamic_cast<IUpdate*>(this);
    OnMade();
    if (updatable) AddToUpdate();
    if (listens) AddToNotify();
}

void BaseObject::Destroy() {
    Destroy(this);
}

void BaseObject::Destroy(BaseObject* object) {
    if (!object || object->destroying) return;
    object->destroying = true;
    // The controllers that it is about to leave may be its only holders.
    const auto held = object->weak_from_this().lock();
    object->RemoveFromUpdate();
    object->RemoveFromNotify();
    object->ReleaseActivities();
    object->OnDestroy();
    object->m_destroyed = true;
    object->Expire();
}

bool BaseObject::CompareBase(const BaseObject* a, const BaseObject* b) {
    const auto live = [](const BaseObject* object) { return object && !object->m_destroyed ? object : nullptr; };
    return live(a) == live(b);
}

void BaseObject::SetUpdate() {
    if (IsUpdateMode() || awaitingAdmission) return;
    if (!updatable) throw QuillonFrameworkException();
    AddToUpdate();
}

void BaseObject::SetNotify(std::string chainPoint) {
    if (m_destroyed || m_innerObserverIndex != kNoSlot || !m_chainpoint.empty()) return;
    if (!dynamic_cast<INotify*>(this)) throw QuillonFrameworkException();
    m_chainpoint = std::move(chainPoint);
    AddToNotify();
}

void BaseObject::ChangeChainPoint(std::string chainPoint) {
    RemoveFromNotify();
    SetNotify(std::move(chainPoint));
}

void SceneObject::OnMade() {
    SceneController::Scene().Keep(shared_from_this());
}

void SceneObject::AddToUpdate() {
    SceneController::Scene().AddToUpdateController(*this);
}

void SceneObject::RemoveFromUpdate() {
    SceneController::Scene().RemoveFromUpdateController(*this);
}

void SceneObject::AddToNotify() {
    SceneController::Scene().AddToNotifyController(*this);
}

void SceneObject::RemoveFromNotify() {
    SceneController::Scene().RemoveFromNotifyController(*this);
}

void GlobalObject::AddToUpdate() {
    GameManager::Instance()->UpdateCtrl().Add(*this);
}

// At the application's end the manager may go before the owners of its objects.
void GlobalObject::RemoveFromUpdate() {
    if (const auto& manager = GameManager::Instance()) manager->UpdateCtrl().Remove(*this);
}

}  // namespace Corvane
