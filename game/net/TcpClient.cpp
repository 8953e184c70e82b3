/*
 * Runs one TCP connection from the main thread. Connect starts asynchronous work whose handlers
 * run when Read polls the shared io_context, so Read must keep being called until the result is
 * done. From then on Read and Write use the socket directly in non-blocking mode. Handlers hold
 * the Socket by shared pointer, so it can outlive its TcpClient. An object serves a single
 * connect, because its result is not renewed.
 */
#include "game/net/TcpClient.h"

#include <netinet/tcp.h>
#include <poll.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <chrono>

#include "game/net/protocol/LittleEndian.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::chrono::milliseconds kLongestWrite{100};
constexpr int kMillisecondsPerSecond = 1000;

// Never destroyed: that would wait for a name lookup that hangs.
asio::io_context& Context() {
    static auto* context = new asio::io_context;
    return *context;
}

}  // namespace

struct TcpClient::Socket : std::enable_shared_from_this<Socket> {
    template <class Endpoints>
    void ConnectTo(const Endpoints& endpoints) {
        asio::async_connect(stream, endpoints,
                            [self = shared_from_this()](error_code error, const auto&) { self->EndConnect(error); });
    }

    void EndConnect(error_code error) {
        // The first end counts. Once the destructor has ended the attempt, a handler that still
        // arrives must not mark it connected or change the failure.
        if (result->done) return;
        result->done = true;
        // Without this a read with nothing to fetch would block the main thread. If an option
        // cannot be set, the whole connect counts as failed.
        if (!error) stream.non_blocking(true, error);
        if (!error) stream.set_option(tcp::no_delay(true), error);
        if (error) {
            result->failure = error.message();
            return;
        }
        connected = true;
        ApplyKeepAlive();
    }

    // A system that refuses these still has the heartbeat.
    void ApplyKeepAlive() {
        // Called both when the values are set and when the connect succeeds; whichever comes
        // second finds both conditions met.
        if (!connected || keepAlive.empty()) return;
        // Field 1 starts at byte 4. The system takes whole seconds, so 5000 becomes 5, and so does
        // 5999.
        const auto field = [this](int index) { return LittleEndian::Read<int>(keepAlive, index * sizeof(int)); };
        const auto set = [this](int level, int option, int value) {
            setsockopt(stream.native_handle(), level, option, &value, sizeof value);
        };
        set(SOL_SOCKET, SO_KEEPALIVE, field(0));
        set(IPPROTO_TCP, TCP_KEEPIDLE, field(1) / kMillisecondsPerSecond);
        set(IPPROTO_TCP, TCP_KEEPINTVL, field(2) / kMillisecondsPerSecond);
    }

    bool Await(short events, std::chrono::milliseconds longest) {
        pollfd watched{stream.native_handle(), events, 0};
        // A zero time asks without waiting. An error or a hang-up on the socket counts as ready
        // too.
        return poll(&watched, 1, static_cast<int>(longest.count())) > 0;
    }

    void Close() {
        connected = false;
        error_code ignored;
        stream.close(ignored);
    }

    // Closes before throwing: part of a frame may have gone out, and whatever followed would be
    // read as the rest of that frame.
    [[noreturn]] void Fail(const std::string& reason) {
        Close();
        throw WriteError(reason);
    }

    tcp::socket stream{Context()};
    tcp::resolver resolver{Context()};
    std::shared_ptr<ConnectResult> result = std::make_shared<ConnectResult>();
    std::string keepAlive;
    bool connected = false;
};

TcpClient::TcpClient() : socket(std::make_shared<Socket>()) {}

TcpClient::~TcpClient() {
    // Gives a pending connect its failure; one that has already ended keeps its result.
    socket->EndConnect(asio::error::operation_aborted);
    socket->Close();
}

void TcpClient::SetKeepAlive(std::string control) {
    socket->keepAlive = std::move(control);
    socket->ApplyKeepAlive();
}

PendingConnect TcpClient::Connect(const std::string& address, int port) {
    error_code isName;
    const auto numeric = asio::ip::make_address(address, isName);
    if (isName) {
        socket->resolver.async_resolve(address, std::to_string(port),
                                       [held = socket](error_code error, const auto& found) {
                                           if (error) held->EndConnect(error);
                                           // Also skipped when the client was destroyed during the
                                           // lookup, since its socket must not be opened again.
                                           if (!held->result->done) held->ConnectTo(found);
                                       });
    } else {
        // The resolver works on a thread, so going round it makes a run against a local server repeatable.
        socket->ConnectTo(std::array{tcp::endpoint(numeric, port)});
    }
    return socket->result;
}

bool TcpClient::Connected() const {
    return socket->connected;
}

std::size_t TcpClient::Read(std::span<char> buffer) {
    if (!socket->result->done) {
        // The context stops when it runs out of work, and without a restart poll would return at
        // once.
        Context().restart();
        Context().poll();
    }
    if (!socket->connected) return 0;
    error_code error;
    const std::size_t count = socket->stream.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    // would_block only means that nothing has arrived. The end of the stream comes as an error too
    // and closes the socket.
    if (error && error != asio::error::would_block) socket->Close();
    return count;
}

void TcpClient::Write(std::string_view bytes) {
    using Steady = std::chrono::steady_clock;
    // The system would accept one more write after the peer has gone, and lose it.
    if (!socket->connected || socket->Await(POLLRDHUP, {})) throw WriteError("not connected");
    // One deadline covers the whole write, not each wait within it.
    const Steady::time_point deadline = Steady::now() + kLongestWrite;
    while (!bytes.empty()) {
        error_code error;
        // The system may take only a part: if it accepts 600 of 1000 bytes, the loop goes on with
        // the other 400.
        bytes.remove_prefix(socket->stream.write_some(asio::buffer(bytes), error));
        if (!error) continue;
        if (error != asio::error::would_block) socket->Fail(error.message());
        // Rounded up, so that 0.4 ms left gives a wait of 1 ms and not of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
        if (left.count() <= 0 || !socket->Await(POLLOUT, left)) socket->Fail("the peer has stopped reading");
    }
}
