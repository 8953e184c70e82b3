#pragma once

// Reports the running time to analytics, at gaps that double from 10 seconds until they settle at five minutes.
class TavikSDKHeartbeat {
public:
    static constexpr const char* HEARTBEAT = "heartbeat";
    static constexpr int interval = 10;
    static constexpr int maxInterval = 300;
    static TavikSDKHeartbeat instance;

    // Sends the first heartbeat at once. A heartbeat that already runs keeps its schedule.
    void StartToSend();

private:
    void SendHeartbeat();

    int nextInterval = interval;
    bool started = false;
};
