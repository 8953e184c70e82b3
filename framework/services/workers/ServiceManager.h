#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/platform/AppSettings.h"
#include "framework/services/workers/BaseService.h"

namespace Corvane {

// The numbered services and their threads. The slots are filled before Run, and read without a lock after it. An id
// outside the slots throws QuillonFrameworkException.
class ServiceManager {
public:
    static constexpr int MAX_SERVICE = 100;

    static ServiceManager& Instance();
    ~ServiceManager() { CloseAllThread(); }

    // Adds the game service and the network service, and initialises every service.
    void Init(const std::string& serverAddress = AppSettings::Current().workerServerAddress);
    // Throws while threads are running.
    void AddService(int id, std::unique_ptr<BaseService> service);
    // Null for an empty slot.
    BaseService* GetService(int id) const { return m_svcArr[Checked(id)].get(); }
    BaseService* operator[](int id) const { return GetService(id); }
    // Throws for an empty slot.
    BaseService& Require(int id) const;

    // Starts a thread for every service but the game service.
    void Run();
    // Posts ThreadQuitEvent to every service, ends their loops and waits for their threads. Call it where Run was
    // called.
    void CloseAllThread();

private:
    ServiceManager() = default;
    static int Checked(int id);

    std::array<std::unique_ptr<BaseService>, MAX_SERVICE> m_svcArr;
    bool running = false;
};

}  // namespace Corvane
