#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/Descriptor.h"

namespace Corvane {

// A blocking TCP connection, for a thread of its own.
class TcpClient {
public:
    // Null when no connection is made in that time. The same limit holds for each later write.
    static std::unique_ptr<TcpClient> Connect(const std::string& address, int port, int timeoutMilliseconds);

    explicit TcpClient(int socket) : socket(socket) {}

    // False once the peer has closed and all its bytes are read.
    bool IsConnected() const;
    // Throws std::system_error.
    void Write(std::string_view bytes) const;
    // Takes what has arrived, without waiting, and returns its length.
    std::size_t ReadAvailable(std::span<char> buffer) const;

private:
    Descriptor socket;
};

}  // namespace Corvane
