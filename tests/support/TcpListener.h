#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Descriptor.h"

namespace test {

// The accepted end of a connection.
class TcpPeer {
public:
    explicit TcpPeer(int socket) : socket(socket) {}

    // What has arrived, after waiting for it. Empty when the other end has closed, or after ten seconds.
    std::string Receive() const;
    void Send(std::string_view bytes) const;

private:
    Descriptor socket;
};

// A listening socket on a loopback address. Port 0 takes a free one.
class TcpListener {
public:
    explicit TcpListener(const std::string& address = "127.0.0.1", int port = 0);

    int Port() const;
    // Null when nobody connects in that time.
    std::unique_ptr<TcpPeer> Accept(int milliseconds) const;

private:
    Descriptor socket;
};

}  // namespace test
