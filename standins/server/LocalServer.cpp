/*
 * Accepts TCP clients and passes their requests to a GameService, on one io_context that is driven
 * by a thread or by polling. A Connection goes round between Serve, Read and Write, with at most
 * one operation pending. Handlers run on whichever thread drives the context, and the service has
 * no lock, so only one thread may drive it at a time. The destructor therefore joins the thread
 * before its last poll.
 */
#include "standins/server/LocalServer.h"

#include <fmt/core.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <ctime>
#include <thread>

#include "engine/core/Console.h"
#include "standins/server/GameService.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// A client that sends without end must not keep a poll from returning.
constexpr int kMostStepsPerPoll = 10'000;
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};

// One client. Nothing more is read while an answer is being written, so one that does not read only stalls itself. It
// lives as long as it has a read or a write under way.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket accepted, GameService& service) : socket(std::move(accepted)), service(service) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(tcp::socket::keep_alive(true), ignored);
    }

    void Serve() {
        while (const std::optional<Frame> request = reader.Next()) {
            std::optional<std::string> answer;
            Console::Guarded([&] {
                if (const Message message = service.Answer(*request)) answer = Frame{message}.Encode();
            });
            // Requests still in the reader wait there: the handler of the write calls Serve again,
            // so answers keep the order of their requests.
            if (answer) return Write(*std::move(answer));
        }
        if (!reader.Broken()) Read();
    }

private:
    void Read() {
        const std::span<char> space = reader.FreeSpace();
        // The captured shared pointer keeps the connection, and the buffer inside it, alive until
        // the handler has run. An error, which includes the client's closing, starts nothing more
        // and so ends the connection.
        socket.async_read_some(asio::buffer(space.data(), space.size()),
                               [this, held = shared_from_this()](error_code error, std::size_t count) {
                                   reader.Received(count);
                                   if (!error) Serve();
                               });
    }

    // A client that has left may have sent more before it did, so a failed write does not end the reading.
    void Write(std::string bytes) {
        // Kept in a member because the write only refers to the bytes and may finish after this
        // method returns.
        outgoing = std::move(bytes);
        asio::async_write(socket, asio::buffer(outgoing),
                          [this, held = shared_from_this()](error_code, std::size_t) { Serve(); });
    }

    tcp::socket socket;
    GameService& service;
    FrameReader reader;
    std::string outgoing;
};

tcp::acceptor Listen(asio::io_context& context, const ServerAddress& address) {
    try {
        const auto found =
            tcp::resolver(context).resolve(address.host, std::to_string(address.port), tcp::resolver::passive);
        // Only the first address found is used. The constructor also binds and listens, so a port
        // in use fails here.
        return {context, found.begin()->endpoint()};
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {}:{}: {}", address.host, address.port, error.code().message()));
    }
}

}  // namespace

struct LocalServer::Listener {
    Listener(const std::string& folder, const ServerAddress& listen, std::function<DateTime()> clock)
        : service(folder, std::move(clock)),
          acceptor(Listen(context, listen)),
          address{listen.host, acceptor.local_endpoint().port()} {
        Accept();
    }

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) return AcceptLater();
            std::make_shared<Connection>(std::move(socket), service)->Serve();
            Accept();
        });
    }

    // Out of file descriptors, trying again at once would spin.
    void AcceptLater() {
        pause.expires_after(kPauseAfterFailedAccept);
        pause.async_wait([this](error_code) { Accept(); });
    }

    GameService service;
    // Declared before the acceptor and the timer, which are built on it and must be gone before it
    // is.
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer pause{context};
    // Its port is read from the bound acceptor, so it is the real one when 0 was asked for.
    ServerAddress address;
    std::thread thread;
};

LocalServer::LocalServer(const std::string& folder, const ServerAddress& listen, std::function<DateTime()> clock)
    : listener(std::make_unique<Listener>(folder, listen, std::move(clock))) {}

LocalServer::~LocalServer() {
    if (listener->thread.joinable()) {
        // Stopping makes run return with handlers still queued. After the join this thread may
        // drive the context, but a stopped one runs nothing until it is restarted.
        listener->context.stop();
        listener->thread.join();
        listener->context.restart();
    }
    Console::Guarded([this] { Poll(); });
}

const ServerAddress& LocalServer::Address() const {
    return listener->address;
}

void LocalServer::RunOnThread() {
    listener->thread = std::thread([this] { listener->context.run(); });
}

void LocalServer::Poll() {
    for (int step = 0; step < kMostStepsPerPoll; ++step) {
        if (listener->context.poll_one() == 0) return;
    }
}

DateTime LocalServer::MachineTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is added as if it were time passed: at UTC+2, second 0 becomes 1970-01-01
    // 02:00:00.
    return DateTime::Parse("1970-01-01 00:00:00").value().AddSeconds(now + local.tm_gmtoff);
}
