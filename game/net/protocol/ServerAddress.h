#pragma once

#include <string>

// Where a game server listens.
struct ServerAddress {
    static constexpr int defaultPort = 6666;

    std::string host = "127.0.0.1";
    int port = defaultPort;

    bool operator==(const ServerAddress&) const = default;
};
