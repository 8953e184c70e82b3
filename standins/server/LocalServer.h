#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "game/net/protocol/ServerAddress.h"

// The least game server that the game needs, over real TCP. It listens from the start, and answers either on a thread
// of its own or whenever it is polled.
class LocalServer {
public:
    // Port 0 takes a free one. Throws std::runtime_error with one clear line.
    LocalServer(const std::string& folder, const ServerAddress& listen, std::function<DateTime()> clock = MachineTime);
    LocalServer(const LocalServer&) = delete;
    // It first handles what has already arrived, so that the upload of a game that has just quit is kept.
    ~LocalServer();

    const ServerAddress& Address() const;

    void RunOnThread();
    // Handles what has arrived, without waiting. Not for a server that has a thread.
    void Poll();

    // In the machine's time zone, so that a new day begins at the player's midnight.
    static DateTime MachineTime();

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};
