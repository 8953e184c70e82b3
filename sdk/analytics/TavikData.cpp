#include "sdk/analytics/TavikData.h"

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/WebRequest.h"
#include "sdk/common/MainThreadDispatcher.h"

namespace {

constexpr const char* kTrackPath = "/logstores/sdklog/track";
constexpr int kRetries = 3;
constexpr float kRetryDelay = 3;
constexpr float kTimeout = 5;

}  // namespace

TavikData TavikData::instance;

const std::string& TavikData::postHost() {
    return AppSettings::Current().analyticsHost;
}

bool TavikData::Log(std::string eventName, EventParams paramsMap) {
    const std::lock_guard lock(instance.queueLock);
    if (instance.queues.size() >= maxQueueSize) return false;
    Console::Info("TavikData add log to queue " + eventName);
    instance.queues.push_back({std::move(eventName), std::move(paramsMap)});
    return true;
}

int TavikData::GetIndex() {
    const std::lock_guard lock(lockObj);
    return logIndex++;
}

void TavikData::UpdateSend() {
    if (sendCoolDown >= 0) {
        sendCoolDown -= Clock::Delta();
        return;
    }
    sendCoolDown = COOL_DOWN;
    if (CanSend()) SendOneBatch();
}

bool TavikData::CanSend() const {
    const std::lock_guard lock(queueLock);
    return !queues.empty();
}

std::vector<TavikDataOne> TavikData::TakeBatch() {
    const std::lock_guard lock(queueLock);
    std::vector<TavikDataOne> batch;
    for (; !queues.empty() && batch.size() < maxBatchSize; queues.pop_front()) {
        batch.push_back(std::move(queues.front()));
    }
    return batch;
}

void TavikData::SendOneBatch() {
    const std::vector<TavikDataOne> batch = TakeBatch();
    if (postHost().empty()) return;
    std::vector<EventRecord> records;
    for (const TavikDataOne& event : batch) records.push_back(event.getDict());
    SendDataWithRetry(AnalyticsJson::WriteBatch(records), 0, kRetries);
}

void TavikData::SendDataWithRetry(const std::string& body, float delay, int retries) {
    const auto onSuccess = [body](const std::string&) {
        Console::Info("TavikData send success " + AnalyticsJson::MaskSecrets(body));
    };
    const auto onFailure = [body, retries](const std::string&) {
        if (retries == 0) return Console::Info("TavikData send fail and all retry");
        Console::Info("TavikData send fail and retry");
        SendDataWithRetry(body, kRetryDelay, retries - 1);
    };
    MainThreadDispatcher::Enqueue(SendData(body, delay, onSuccess, onFailure));
}

Routine TavikData::SendData(std::string body, float delay, ResultCallback onSuccess, ResultCallback onFailure) {
    co_await WaitSeconds{delay};
    WebRequest request = WebRequest::Post(postHost() + kTrackPath, body);
    request.SetHeader("Content-Type", "application/json;charset=utf-8");
    request.SetHeader("x-log-apiversion", "0.6.0");
    request.SetHeader("x-log-bodyrawsize", std::to_string(body.size()));
    request.SetTimeout(kTimeout);
    co_await request.Send();
    if (request.Succeeded()) {
        onSuccess(request.Body());
    } else {
        onFailure(std::to_string(request.Status()) + " " + request.Error());
    }
}
