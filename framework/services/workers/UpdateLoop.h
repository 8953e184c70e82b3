#pragma once

#include <memory>
#include <vector>

namespace Corvane {

class ServiceObject;

// Numbered slots that own service objects. The slot that was freed last is handed out first.
class ServiceObjectContainer {
public:
    using Slots = std::vector<std::shared_ptr<ServiceObject>>;

    ServiceObjectContainer();

    int Add(std::shared_ptr<ServiceObject> object);
    void RemoveAt(int slot);
    // Null for a free slot.
    const std::shared_ptr<ServiceObject>& At(int slot) const { return m_array.at(slot); }
    int Capacity() const { return static_cast<int>(m_array.size()); }

private:
    void Expand();
    void GrowTo(int capacity);

    Slots m_array;
    std::vector<int> m_stack;
};

// The objects of one service.
class UpdateLoop {
public:
    int RegisterGameObject(std::shared_ptr<ServiceObject> object) { return m_list.Add(std::move(object)); }
    void RemoveGameObject(const ServiceObject& object);
    ServiceObject* GetObject(int slot) const { return m_list.At(slot).get(); }

    // Starts and updates the objects in slot order. One that throws is logged, and the walk goes on.
    void Update();

private:
    ServiceObjectContainer m_list;
};

}  // namespace Corvane
