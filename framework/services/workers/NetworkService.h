#pragma once

#include "framework/services/workers/BaseService.h"
#include "framework/services/workers/NetworkManager.h"

namespace Corvane {

// The service whose thread does all socket work. A flood of events cannot keep it from its socket.
class NetworkService final : public BaseService {
public:
    // The length of the last pass in seconds. Only the network thread uses it.
    static inline float deltaTime = 0;

    NetworkService() : BaseService(ServiceID::Network) {}
    void Init() override { m_networkMgr = NetworkManager::Instance(); }

private:
    void RunLoop() override;
    void OnCloseService() override;

    Ref<NetworkManager> m_networkMgr;
    // When the current pass began.
    std::chrono::steady_clock::time_point m_stopWatch;
};

}  // namespace Corvane
