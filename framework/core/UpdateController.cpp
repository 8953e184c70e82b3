/*
 * Steps the admitted objects, taking in newcomers first, so that Add does not grow the container
 * while it is being walked.
 */
#include "framework/core/UpdateController.h"

#include <utility>

namespace Corvane {

void UpdateController::Add(BaseObject& object) {
    object.awaitingAdmission = true;
    preContainer.push_back(object.shared_from_this());
}

void UpdateController::Remove(BaseObject& object) {
    // Holds the object until its index is reset, in case the container had the last reference.
    const auto held = object.weak_from_this().lock();
    object.awaitingAdmission = false;
    updateContainer.Remove(object);
    object.m_innerUpdateIndex = BaseObject::kNoSlot;
}

void UpdateController::Update() {
    for (const auto& object : preContainer) {
        if (std::exchange(object->awaitingAdmission, false) && !object->IsDestroyed()) updateContainer.Add(object);
    }
    preContainer.clear();
    updateContainer.ForEach([](BaseObject& object) { object.updatable->Update(); });
}

}  // namespace Corvane
