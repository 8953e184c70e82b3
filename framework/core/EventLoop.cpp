#include "framework/core/EventLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {

void EventLoop::AddHandler(const EventHandler& handler) {
    if (!handler.call) return;
    auto handlers = LiveHandlers(*handler.eventType);
    handlers.push_back(handler);
    Store(*handler.eventType, std::move(handlers));
}

void EventLoop::RemoveHandler(const EventHandler& handler) {
    if (!handler.eventType) return;
    auto handlers = LiveHandlers(*handler.eventType);
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
    Store(*handler.eventType, std::move(handlers));
}

void EventLoop::RemoveAllEvent(const std::type_info& type) {
    Store(type, {});
}

void EventLoop::Deliver(const std::type_info& type, const BaseEvent& event) {
    const auto entry = Find(type);
    if (entry == m_funArr.end()) return;
    const auto snapshot = entry->handlers;
    try {
        for (const EventHandler& handler : *snapshot) handler.call(event);
    } catch (const QuillonFrameworkException&) {
        throw;
    } catch (...) {
        throw QuillonFrameworkException("SendEvent Exception", std::current_exception());
    }
}

void EventLoop::Enqueue(QueuedEvent event) {
    const std::scoped_lock lock(queueLock);
    queEvent.push_back(std::move(event));
    if (queEvent.size() >= MAX_QUE_EVENT_NUM) Log::Warning("EventQue is Full");
}

QueuedEvent EventLoop::GetEvent() {
    const std::scoped_lock lock(queueLock);
    if (queEvent.empty()) return {};
    QueuedEvent oldest = std::move(queEvent.front());
    queEvent.pop_front();
    return oldest;
}

void EventLoop::Run() {
    while (true) {
        const QueuedEvent next = GetEvent();
        if (!next) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (*next.type == typeid(EventLoopQuitEvent)) {
            return;
        } else {
            Deliver(*next.type, *next.event);
        }
    }
}

std::vector<EventLoop::Entry>::iterator EventLoop::Find(const std::type_info& type) {
    return std::ranges::find_if(m_funArr, [&type](const Entry& entry) { return *entry.type == type; });
}

std::vector<EventHandler> EventLoop::LiveHandlers(const std::type_info& type) {
    const auto entry = Find(type);
    if (entry == m_funArr.end()) return {};
    std::vector<EventHandler> handlers = *entry->handlers;
    std::erase_if(handlers, [](const EventHandler& handler) { return !handler.call; });
    return handlers;
}

// The list is replaced as a whole, which leaves the old one to a delivery under way.
void EventLoop::Store(const std::type_info& type, std::vector<EventHandler> handlers) {
    auto entry = Find(type);
    if (handlers.empty()) {
        if (entry != m_funArr.end()) m_funArr.erase(entry);
        return;
    }
    if (entry == m_funArr.end()) entry = m_funArr.insert(entry, {&type, nullptr});
    entry->handlers = std::make_shared<const std::vector<EventHandler>>(std::move(handlers));
}

}  // namespace Corvane
