#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/net/PendingConnect.h"

// One TCP connection, polled from the main thread. Nagle's delay is off. Once it has failed or the peer has closed it,
// it stays closed.
class TcpClient {
public:
    struct WriteError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    TcpClient();
    TcpClient(const TcpClient&) = delete;
    // A connect that is still under way ends as a failure.
    ~TcpClient();

    // Three little-endian 32-bit integers: on or off, then the idle time and the probes' interval in milliseconds.
    void SetKeepAlive(std::string control);
    // It ends inside a later Read.
    PendingConnect Connect(const std::string& address, int port);
    bool Connected() const;

    // What has arrived, up to the buffer's size; 0 when there is nothing. It never waits.
    std::size_t Read(std::span<char> buffer);
    // Throws WriteError when the bytes cannot all be written. A peer that takes none for a moment counts as gone.
    void Write(std::string_view bytes);

private:
    struct Socket;
    std::shared_ptr<Socket> socket;
};
