/*
 * Serves one scripted reply to whatever is asked and records the requests. A single thread takes
 * connections in turn: it reads one request, records it, answers and lets the connection close.
 * The test's thread sets the reply and reads the record under the same lock.
 */
#include "tests/support/HttpServer.h"

#include <cstdlib>
#include <optional>

#include "engine/data/Text.h"

namespace test {
namespace {

// Also the longest that an idle server takes to notice that it should stop.
constexpr int kAcceptMilliseconds = 10;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

// Nothing while a part is still missing.
std::optional<HttpRequest> ParseRequest(const std::string& bytes) {
    const std::size_t headLength = bytes.find(kEndOfHead);
    if (headLength == std::string::npos) return std::nullopt;
    // The lines keep their "\r". Trim takes it off the header values, and in the first line it
    // hangs on the third word, which is not used.
    const auto lines = Text::Split(bytes.substr(0, headLength), '\n');
    const auto words = Text::Split(lines.front(), ' ');
    HttpRequest request{words.at(0), words.at(1), {}, bytes.substr(headLength + kEndOfHead.size())};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        request.headers[Text::Lower(lines[i].substr(0, colon))] = Text::Trim(lines[i].substr(colon + 1));
    }
    const auto length = request.headers.find("content-length");
    // Without an announced length, the body is whatever has come along with the head.
    if (length != request.headers.end() && request.body.size() < std::stoul(length->second)) return std::nullopt;
    return request;
}

std::optional<HttpRequest> ReadRequest(const TcpPeer& peer) {
    std::string bytes;
    while (true) {
        const std::string more = peer.Receive();
        if (more.empty()) return std::nullopt;
        // Everything so far is parsed anew after each read, so a request may arrive in pieces cut
        // anywhere.
        if (auto request = ParseRequest(bytes += more)) return request;
    }
}

std::string ToBytes(const HttpReply& reply) {
    // A body of 3 bytes is announced as 4, so the client sees the connection end too early.
    const std::size_t announced = reply.body.size() + (reply.manner == HttpReply::Manner::CutShort ? 1 : 0);
    return "HTTP/1.1 " + std::to_string(reply.status) +
           " \r\nConnection: close\r\nContent-Length: " + std::to_string(announced) + std::string(kEndOfHead) +
           reply.body;
}

}  // namespace

HttpServer::HttpServer() {
    // A proxy set on this machine must not get the test's requests.
    setenv("no_proxy", "127.0.0.1", 1);
    // Started last, when all that Serve uses exists. The thread is also the last member, so it is
    // destroyed first, which stops and joins it while the lock and the listener are still there.
    thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(listener.Port()) + path;
}

void HttpServer::SetReply(HttpReply reply) {
    const std::scoped_lock guard(lock);
    nextReply = std::move(reply);
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::scoped_lock guard(lock);
    return requests;
}

void HttpServer::Serve(const std::stop_token& stop) {
    // Holds the connections left without an answer, which would close if their peers were
    // destroyed, until the server stops.
    std::vector<std::unique_ptr<TcpPeer>> unanswered;
    while (!stop.stop_requested()) {
        auto peer = listener.Accept(kAcceptMilliseconds);
        const auto request = peer ? ReadRequest(*peer) : std::nullopt;
        if (!request) continue;
        std::unique_lock guard(lock);
        // Recorded before the answer goes out, so a client that has its answer finds its request
        // in Requests.
        requests.push_back(*request);
        const HttpReply reply = nextReply;
        // The reply is a copy, sent without the lock, so a slow client does not hold up the test's
        // thread.
        guard.unlock();
        if (reply.manner == HttpReply::Manner::Silent) {
            unanswered.push_back(std::move(peer));
        } else {
            peer->Send(ToBytes(reply));
        }
    }
}

}  // namespace test
