/*
 * Runs a service's thread: passes that update its objects and deliver its queued events, repeated
 * with a short sleep until the quit event, then the closing step.
 */
#include "framework/services/workers/BaseService.h"

#include "framework/core/Log.h"
#include "framework/services/workers/ServiceManager.h"

namespace Corvane {

void RunGuarded(const Action& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    } catch (...) {
        Log::Error("A service step failed with an unknown error");
    }
}

BaseService::BaseService(int id) : m_serviceID(id), m_svcmgr(ServiceManager::Instance()) {}

BaseService& BaseService::Target(int id) {
    // 0 and the service's own id need no lookup in the manager.
    return id == 0 || id == m_serviceID ? *this : m_svcmgr.Require(id);
}

void BaseService::WorkProc() {
    RunGuarded([this] { RunLoop(); });
    // Guarded separately, so the service is closed even when the loop ended by throwing.
    RunGuarded([this] { OnCloseService(); });
    Log::Info(m_serviceName + " Thread Exit");
}

void BaseService::RunLoop() {
    while (RunPass(std::chrono::steady_clock::time_point::max())) std::this_thread::sleep_for(kPassSleep);
}

bool BaseService::RunPass(std::chrono::steady_clock::time_point deadline) {
    m_updloop.Update();
    while (const QueuedEvent next = m_eventLoop.GetEvent()) {
        // The quit event reaches no handler, and events queued behind it stay undelivered.
        if (*next.type == typeid(EventLoopQuitEvent)) return false;
        RunGuarded([&] { Deliver(*next.type, *next.event); });
        // Checked after a delivery, so even a late pass delivers one waiting event.
        if (std::chrono::steady_clock::now() >= deadline) break;
    }
    return true;
}

}  // namespace Corvane
