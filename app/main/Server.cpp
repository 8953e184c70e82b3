/*
 * Runs the local game server as a program of its own until SIGINT or SIGTERM arrives. The server
 * works on its own thread while the main thread sleeps in sigwait.
 */
#include <fmt/core.h>

#include <csignal>

#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "engine/core/Console.h"
#include "standins/server/LocalServer.h"

namespace {

int Serve(const std::string& dataFolder, const ServerAddress& listen) {
    // Blocked before the server's thread starts, so that they reach the wait below.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    // A new thread inherits this mask, so neither signal can end the process by its default action
    // there.
    pthread_sigmask(SIG_BLOCK, &quitSignals, nullptr);

    LocalServer server(Wiring::ServerFolder(dataFolder), listen);
    server.RunOnThread();
    Console::Info(fmt::format("Listening on {}:{}", server.Address().host, server.Address().port));
    int received = 0;
    // Either signal ends the wait. sigwait returns 0 on success, which becomes the exit status,
    // and the server is destroyed on the way out.
    return sigwait(&quitSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet-server", "Brasklet's local game server, on its own.");
    std::string dataDir;
    // Without --listen this keeps the defaults of ServerAddress.
    ServerAddress listen;
    commandLine.AddOption("--data-dir", "DIR", "The database goes into DIR/server; by default $XDG_DATA_HOME/brasklet",
                          dataDir);
    commandLine.AddOption("--listen", "HOST:PORT", "Where to listen; by default 127.0.0.1:6666",
                          [&](const std::string& text) { listen = ParseServerAddress(text); });
    return commandLine.Run(argc, argv, [&] { return Serve(dataDir.empty() ? DefaultDataFolder() : dataDir, listen); });
}
