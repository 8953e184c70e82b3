/*
 * Logs the running time, then queues its own next run with a longer gap, so one call to
 * StartToSend keeps the chain going.
 */
#include "sdk/analytics/TavikSDKHeartbeat.h"

#include "engine/core/Clock.h"
#include "sdk/analytics/TavikData.h"
#include "sdk/common/TavikCommon.h"

TavikSDKHeartbeat TavikSDKHeartbeat::instance;

void TavikSDKHeartbeat::StartToSend() {
    if (std::exchange(started, true)) return;
    // SendHeartbeat doubles the gap before it schedules, so starting from 5 makes the first wait
    // 10 seconds.
    nextInterval = interval / 2;
    SendHeartbeat();
}

void TavikSDKHeartbeat::SendHeartbeat() {
    TavikData::Log(HEARTBEAT, {{"passTime", std::to_string(static_cast<int>(Clock::Time()))}});
    nextInterval = nextInterval < maxInterval ? nextInterval * 2 : maxInterval;
    TavikCommon::DelayRunActionDelay([this] { SendHeartbeat(); }, nextInterval);
}
