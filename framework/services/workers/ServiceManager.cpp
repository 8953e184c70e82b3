#include "framework/services/workers/ServiceManager.h"

#include "framework/core/ClassName.h"
#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/workers/NetworkService.h"
#include "framework/services/workers/ServiceEvents.h"

namespace Corvane {

ServiceManager& ServiceManager::Instance() {
    static ServiceManager instance;
    return instance;
}

int ServiceManager::Checked(int id) {
    if (id < 0 || id >= MAX_SERVICE) throw QuillonFrameworkException(Format("The service id {0} is out of range", id));
    return id;
}

BaseService& ServiceManager::Require(int id) const {
    BaseService* service = GetService(id);
    if (!service) throw QuillonFrameworkException(Format("There is no service {0}", id));
    return *service;
}

void ServiceManager::Init(const std::string& serverAddress) {
    AddService(ServiceID::Game, std::make_unique<GameService>());
    AddService(ServiceID::Network, std::make_unique<NetworkService>());
    NetworkManager::serverIp = serverAddress;
    for (const auto& service : m_svcArr) {
        if (service) service->Init();
    }
    Log::Info("ServiceManager Init Success.");
}

void ServiceManager::AddService(int id, std::unique_ptr<BaseService> service) {
    if (running) throw QuillonFrameworkException("The services cannot change while their threads run");
    if (service) {
        BaseService& added = *service;
        added.SetSvcID(id);
        added.SetSvcName(ClassNameOf(typeid(added)));
    }
    m_svcArr[Checked(id)] = std::move(service);
}

void ServiceManager::Run() {
    running = true;
    for (const auto& service : m_svcArr) {
        if (!service || service->SvcID() == ServiceID::Game || service->m_thread.joinable()) continue;
        service->m_thread = std::thread(&BaseService::WorkProc, service.get());
    }
    Log::Info("All services run success");
}

void ServiceManager::CloseAllThread() {
    for (const auto& service : m_svcArr) {
        if (!service) continue;
        service->PostEvent(ThreadQuitEvent{});
        if (service->m_thread.joinable()) service->PostEvent(EventLoopQuitEvent{});
    }
    for (const auto& service : m_svcArr) {
        if (service && service->m_thread.joinable()) service->m_thread.join();
    }
    running = false;
}

}  // namespace Corvane
