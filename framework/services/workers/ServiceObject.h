#pragma once

#include <memory>

#include "framework/services/workers/BaseService.h"

namespace Corvane {

// An object that one service owns and updates on its thread. Hold it by Ref, which makes a destroyed object equal to
// null; the object and its Refs belong to that thread once it runs.
class ServiceObject : public Tracked, public IEventOperation {
public:
    // Makes the object and enters it with its service.
    template <class T, class... Args>
    static Ref<T> Create(Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        object->m_innerID = object->m_service.Objects().RegisterGameObject(object);
        return object.get();
    }
    // These do nothing for a null or destroyed object.
    static void Destroy(const Ref<ServiceObject>& object);
    static void SetActive(const Ref<ServiceObject>& object, bool on);

    static bool CompareBase(const Ref<ServiceObject>& a, const Ref<ServiceObject>& b) { return a == b; }
    bool Equals(const Ref<ServiceObject>& other) const { return other == (Life().Alive() ? this : nullptr); }

    // Its slot among the service's objects.
    int InnerID() const { return m_innerID; }

    template <EventClass E>
    void PostEvent(int targetId, E event) {
        m_service.PostEvent(targetId, std::move(event));
    }
    void AddHandler(const EventHandler& handler) final { m_service.AddHandler(handler); }
    void RemoveHandler(const EventHandler& handler) final { m_service.RemoveHandler(handler); }
    void Deliver(const std::type_info& type, const BaseEvent& event) final { m_service.Deliver(type, event); }
    void Enqueue(QueuedEvent event) final { m_service.Enqueue(std::move(event)); }

protected:
    // Throws when there is no such service.
    explicit ServiceObject(int serviceId);

    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}

private:
    friend class UpdateLoop;

    void Step();

    bool m_started = false;
    bool m_destroyed = false;
    bool m_enable = true;
    BaseService& m_service;
    int m_innerID = 0;
};

class NetworkServiceObject : public ServiceObject {
protected:
    NetworkServiceObject() : ServiceObject(ServiceID::Network) {}
};

}  // namespace Corvane
