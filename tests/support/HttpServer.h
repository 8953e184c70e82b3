#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TcpListener.h"

namespace test {

struct HttpRequest {
    std::string method;
    std::string path;
    // By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct HttpReply {
    enum class Manner {
        Whole,
        // The connection closes before the announced length is reached.
        CutShort,
        // The connection stays open without an answer.
        Silent
    };

    int status = 200;
    std::string body;
    Manner manner = Manner::Whole;
};

// A real HTTP server on a free loopback port, with a thread of its own. Wait for it with AwaitInRealTime.
class HttpServer {
public:
    HttpServer();

    // "http://127.0.0.1:<port>", followed by the path.
    std::string Url(const std::string& path = {}) const;
    // The answer to every request from now on. At first it is an empty 200.
    void SetReply(HttpReply reply);
    std::vector<HttpRequest> Requests() const;

private:
    void Serve(const std::stop_token& stop);

    TcpListener listener;
    mutable std::mutex lock;
    HttpReply nextReply;
    std::vector<HttpRequest> requests;
    std::jthread thread;
};

}  // namespace test
