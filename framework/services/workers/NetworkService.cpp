#include "framework/services/workers/NetworkService.h"

namespace Corvane {

void NetworkService::RunLoop() {
    using Stopwatch = std::chrono::steady_clock;
    constexpr std::chrono::milliseconds kEventBudget{5};
    while (true) {
        m_stopWatch = Stopwatch::now();
        if (!RunPass(m_stopWatch + kEventBudget)) return;
        if (Stopwatch::now() - m_stopWatch < kPassSleep) std::this_thread::sleep_for(kPassSleep);
        deltaTime = std::chrono::duration<float>(Stopwatch::now() - m_stopWatch).count();
    }
}

void NetworkService::OnCloseService() {
    if (m_networkMgr) m_networkMgr->Disconnect();
}

}  // namespace Corvane
