#include "framework/services/workers/TcpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <system_error>

namespace Corvane {

std::unique_ptr<TcpClient> TcpClient::Connect(const std::string& address, int port, int timeoutMilliseconds) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> candidates(found, freeaddrinfo);

    // The send time-out limits connecting as well.
    const timeval timeout{timeoutMilliseconds / 1000, timeoutMilliseconds % 1000 * 1000L};
    for (const addrinfo* at = found; at; at = at->ai_next) {
        auto client = std::make_unique<TcpClient>(::socket(at->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
        setsockopt(client->socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        if (connect(client->socket.Get(), at->ai_addr, at->ai_addrlen) == 0) return client;
        if (errno == EINPROGRESS) break;
    }
    return nullptr;
}

bool TcpClient::IsConnected() const {
    pollfd readable{socket.Get(), POLLIN, 0};
    const int ready = poll(&readable, 1, 1);
    char byte = 0;
    return ready == 0 || (ready > 0 && recv(socket.Get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0);
}

void TcpClient::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot send");
        if (sent > 0) bytes.remove_prefix(sent);
    }
}

std::size_t TcpClient::ReadAvailable(std::span<char> buffer) const {
    const ssize_t count = recv(socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
    return count > 0 ? count : 0;
}

}  // namespace Corvane
