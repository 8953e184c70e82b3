#include "framework/services/workers/ServiceObject.h"

#include "framework/services/workers/ServiceManager.h"

namespace Corvane {

ServiceObject::ServiceObject(int serviceId) : m_service(ServiceManager::Instance().Require(serviceId)) {}

void ServiceObject::Destroy(const Ref<ServiceObject>& object) {
    ServiceObject* self = object.Get();
    // Marked first, so that OnDestroy may ask for the destruction again.
    if (!self || std::exchange(self->m_destroyed, true)) return;
    RunGuarded([self] { self->OnDestroy(); });
    self->Expire();
    self->m_service.Objects().RemoveGameObject(*self);
}

void ServiceObject::SetActive(const Ref<ServiceObject>& object, bool on) {
    if (object) object->m_enable = on;
}

void ServiceObject::Step() {
    if (!m_destroyed && !std::exchange(m_started, true)) Start();
    if (!m_destroyed && m_enable) Update();
}

}  // namespace Corvane
