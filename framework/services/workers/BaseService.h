#pragma once

#include <string>
#include <thread>

#include "engine/core/Signal.h"
#include "framework/core/EventLoop.h"
#include "framework/services/workers/UpdateLoop.h"

namespace Corvane {

class ServiceManager;

struct ServiceID {
    static constexpr int Game = 1;
    static constexpr int Network = 2;
};

// Runs one step of a service. Whatever it throws is logged, since it must not leave the thread.
void RunGuarded(const Action& step);

// A numbered service with its own events and objects, run by a thread of its own. While that runs, other threads may
// only post events to it.
class BaseService : public IEventOperation {
public:
    explicit BaseService(int id);
    virtual ~BaseService() = default;

    virtual void Init() = 0;

    const std::string& SvcName() const { return m_serviceName; }
    void SetSvcName(std::string name) { m_serviceName = std::move(name); }
    int SvcID() const { return m_serviceID; }
    void SetSvcID(int id) { m_serviceID = id; }
    IEventLoop& EventLoop() { return m_eventLoop; }
    UpdateLoop& Objects() { return m_updloop; }

    using IEventOperation::PostEvent;
    // Queues it with the service of that id, or for 0 with this one. Throws when there is no such service.
    template <EventClass E>
    void PostEvent(int targetId, E event) {
        Target(targetId).PostEvent(std::move(event));
    }

    void AddHandler(const EventHandler& handler) override { m_eventLoop.AddHandler(handler); }
    void RemoveHandler(const EventHandler& handler) override { m_eventLoop.RemoveHandler(handler); }
    void Deliver(const std::type_info& type, const BaseEvent& event) override { m_eventLoop.Deliver(type, event); }
    void Enqueue(QueuedEvent event) override { m_eventLoop.Enqueue(std::move(event)); }

    // The thread's body. It returns after an EventLoopQuitEvent.
    void WorkProc();

protected:
    static constexpr std::chrono::milliseconds kPassSleep{10};

    virtual void RunLoop();
    virtual void OnCloseService() {}

    // Updates the objects, then delivers events until none is left or the deadline has passed. False at the quit event.
    bool RunPass(std::chrono::steady_clock::time_point deadline);

private:
    friend class ServiceManager;

    BaseService& Target(int id);

    std::string m_serviceName = "BaseService";
    int m_serviceID;
    Corvane::EventLoop m_eventLoop;
    UpdateLoop m_updloop;
    ServiceManager& m_svcmgr;
    std::thread m_thread;
};

// The main thread's mailbox. It gets no thread, so what is posted to it waits in its queue.
class GameService final : public BaseService {
public:
    GameService() : BaseService(ServiceID::Game) {}
    void Init() override {}
};

}  // namespace Corvane
