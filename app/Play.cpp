/*
 * Runs one whole game session: it wires the layers, starts a local server unless the options name
 * another, and then stays in the window loop until the game quits. A fault in the content is found
 * inside a frame callback, stored, and thrown to the caller only after the loop has ended.
 */
#include "app/Play.h"

#include <exception>
#include <optional>
#include <utility>

#include "app/Wiring.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "standins/server/LocalServer.h"

namespace {

std::exception_ptr FaultInContent() {
    try {
        Wiring::CheckContent();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

}  // namespace

void Play(const Options& options, WindowOptions window) {
    Wiring::Assemble(options);

    std::optional<LocalServer> server;
    if (!options.server) {
        // The requested port is 0, so the real one has to be asked of the running server below.
        server.emplace(Wiring::ServerFolder(Application::DataFolder()), Wiring::kFreeLoopbackPort);
        server->RunOnThread();
        Wiring::UseServer(server->Address());
    }
    window.title = "Brasklet";
    window.icon = "ui/window_icon";
    window.start = [&] { Scenes::Load(options.scene); };
    // The content is checked behind the loading screen, so that the player does not wait for that in front of nothing.
    std::exception_ptr fault;
    // The caller's own callback is kept as `next` and is called after the check, but no longer
    // once a fault is found.
    window.frameShown = [&fault, next = window.frameShown, checked = false]() mutable {
        // The exchange gives false on the first shown frame alone, so the check runs once.
        if (!std::exchange(checked, true)) fault = FaultInContent();
        if (fault) return Application::Quit();
        if (next) next();
    };
    RunWindow(window);
    if (fault) std::rethrow_exception(fault);
}
