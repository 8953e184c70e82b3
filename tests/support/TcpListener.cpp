/*
 * Blocking IPv4 sockets for tests, with a poll in front of the calls that could otherwise wait for
 * ever. The listener binds in its constructor, Port tells a client where to connect, and Accept
 * wraps each new connection in a TcpPeer for reading and writing.
 */
#include "tests/support/TcpListener.h"

#include <arpa/inet.h>
#include <poll.h>

#include <system_error>

namespace test {
namespace {

constexpr int kReceiveMilliseconds = 10'000;

bool AwaitReadable(const Descriptor& socket, int milliseconds) {
    pollfd wanted{socket.Get(), POLLIN, 0};
    return poll(&wanted, 1, milliseconds) > 0;
}

}  // namespace

std::string TcpPeer::Receive() const {
    char bytes[4096];
    // A timeout counts as 0 bytes, so that silence, a closed connection and a failed recv all give
    // the same empty string.
    const ssize_t count = AwaitReadable(socket, kReceiveMilliseconds) ? recv(socket.Get(), bytes, sizeof bytes, 0) : 0;
    return count > 0 ? std::string(bytes, count) : std::string();
}

void TcpPeer::Send(std::string_view bytes) const {
    // With MSG_NOSIGNAL, writing to a closed connection fails with an error instead of killing the
    // process by SIGPIPE.
    send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

TcpListener::TcpListener(const std::string& address, int port)
    : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // Lets a fixed port be bound again while old connections on it linger in TIME_WAIT.
    setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}};
    if (bind(socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        listen(socket.Get(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on " + address);
    }
}

int TcpListener::Port() const {
    sockaddr_in local{};
    socklen_t size = sizeof local;
    // For port 0 the kernel chose a number at bind, and only the socket knows it.
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&local), &size);
    return ntohs(local.sin_port);
}

std::unique_ptr<TcpPeer> TcpListener::Accept(int milliseconds) const {
    if (!AwaitReadable(socket, milliseconds)) return nullptr;
    return std::make_unique<TcpPeer>(accept4(socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
}

}  // namespace test
