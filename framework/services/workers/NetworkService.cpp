#include "framework/services/workers/NetworkService.h"

namespace Corvane {

void NetworkService::RunLoop() {
    using Stopwatch = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kEventBudget{5};
    for (auto start = Stopwatch::now(); RunPass(start + kEventBudget); start = Stopwatch::now()) {
        if (Stopwatch::now() - start < kPassSleep) std::this_thread::sleep_for(kPassSleep);
        deltaTime = std::chrono::duration<float>(Stopwatch::now() - start).count();
    }
}

void NetworkService::OnCloseService() {
    if (m_networkMgr) m_networkMgr->Disconnect();
}

}  // namespace Corvane
