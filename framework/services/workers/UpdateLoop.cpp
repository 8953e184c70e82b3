#include "framework/services/workers/UpdateLoop.h"

#include "framework/core/Log.h"
#include "framework/services/workers/ServiceObject.h"

namespace Corvane {

ServiceObjectContainer::ServiceObjectContainer() {
    constexpr int kFirstCapacity = 64;
    GrowTo(kFirstCapacity);
}

void ServiceObjectContainer::GrowTo(int capacity) {
    for (int slot = Capacity(); slot < capacity; ++slot) m_stack.push_back(slot);
    m_array.resize(capacity);
}

void ServiceObjectContainer::Expand() {
    Log::Warning("GameObjectContainer Expand");
    GrowTo(2 * Capacity());
}

int ServiceObjectContainer::Add(std::shared_ptr<ServiceObject> object) {
    if (m_stack.empty()) Expand();
    const int slot = m_stack.back();
    m_stack.pop_back();
    m_array[slot] = std::move(object);
    return slot;
}

void ServiceObjectContainer::RemoveAt(int slot) {
    if (const auto removed = std::move(m_array.at(slot))) m_stack.push_back(slot);
}

void UpdateLoop::RemoveGameObject(const ServiceObject& object) {
    m_list.RemoveAt(object.InnerID());
}

void UpdateLoop::Update() {
    for (int slot = 0; slot < m_list.Capacity(); ++slot) {
        // Held, since the object may destroy itself.
        if (const auto object = m_list.At(slot)) RunGuarded([&] { object->Step(); });
    }
}

}  // namespace Corvane
