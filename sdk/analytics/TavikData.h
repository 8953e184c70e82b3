#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/motion/Routine.h"
#include "sdk/analytics/TavikDataOne.h"

// The analytics queue. Events are posted to the log service in batches; nothing is kept on the device, so a batch that
// fails four times is lost. Without an `analyticsHost` setting the batches are discarded in silence.
class TavikData {
public:
    using ResultCallback = std::function<void(const std::string&)>;

    static constexpr std::size_t maxBatchSize = 100;
    static constexpr std::size_t maxQueueSize = 1000;
    static constexpr float COOL_DOWN = 5;
    static TavikData instance;

    // From any thread. False when the queue is full and the event was dropped.
    static bool Log(std::string eventName, EventParams paramsMap = {});
    // The next record number of this run.
    static int GetIndex();

    // Once a frame.
    void UpdateSend();
    bool CanSend() const;
    void SendOneBatch();

private:
    static const std::string& postHost();
    static void SendDataWithRetry(const std::string& body, float delay, int retries);
    static Routine SendData(std::string body, float delay, ResultCallback onSuccess, ResultCallback onFailure);
    std::vector<TavikDataOne> TakeBatch();

    static inline std::mutex lockObj;
    static inline int logIndex = 0;

    mutable std::mutex queueLock;
    std::deque<TavikDataOne> queues;
    float sendCoolDown = 3;
};
