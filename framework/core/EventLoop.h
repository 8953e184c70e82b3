#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "framework/core/BaseEvent.h"

namespace Corvane {

// Makes EventLoop::Run return.
struct EventLoopQuitEvent : BaseEvent {};

class IEventLoop : public IEventOperation {
public:
    virtual ~IEventLoop() = default;

    virtual void RemoveAllEvent(const std::type_info& type) = 0;
    // Takes the oldest queued event.
    virtual QueuedEvent GetEvent() = 0;
    // Delivers queued events until it takes an EventLoopQuitEvent. It is meant for a thread of its own.
    virtual void Run() = 0;
};

// A queue of events and the handlers of each event class. Any thread may post; the handlers belong to the thread that
// drains the queue. A delivery runs the handlers that its class had when it began.
class EventLoop : public IEventLoop {
public:
    // The length from which each post warns. It does not limit the queue.
    static constexpr std::size_t MAX_QUE_EVENT_NUM = 100;

    struct Entry {
        const std::type_info* type;
        std::shared_ptr<const std::vector<EventHandler>> handlers;
    };

    void AddHandler(const EventHandler& handler) override;
    void RemoveHandler(const EventHandler& handler) override;
    void RemoveAllEvent(const std::type_info& type) override;
    void Deliver(const std::type_info& type, const BaseEvent& event) override;
    void Enqueue(QueuedEvent event) override;
    QueuedEvent GetEvent() override;
    void Run() override;

    // The classes that have handlers, in the order in which they got their first.
    const std::vector<Entry>& Entries() const { return m_funArr; }

private:
    std::vector<Entry>::iterator Find(const std::type_info& type);
    std::vector<EventHandler> LiveHandlers(const std::type_info& type);
    void Store(const std::type_info& type, std::vector<EventHandler> handlers);

    std::mutex queueLock;
    std::deque<QueuedEvent> queEvent;
    std::vector<Entry> m_funArr;
};

}  // namespace Corvane
