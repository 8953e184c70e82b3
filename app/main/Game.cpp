#include <optional>

#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "standins/server/LocalServer.h"

namespace {

int Play(const Options& options) {
    Resources::Locate();
    Application::OpenDataFolder(options.dataDir.empty() ? DefaultDataFolder() : options.dataDir);
    Wiring::Assemble(options);
    Wiring::CheckContent();

    std::optional<LocalServer> server;
    if (!options.server) {
        server.emplace(Wiring::ServerFolder(Application::DataFolder()), Wiring::kFreeLoopbackPort);
        server->RunOnThread();
        Wiring::UseServer(server->Address());
    }
    RunWindow({.title = "Brasklet", .icon = "ui/window_icon", .start = [&] { Scenes::Load(options.scene); }});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("brasklet", "An idle role-playing game. It keeps its data in $XDG_DATA_HOME/brasklet.");
    Options options;
    options.Declare(commandLine);
    return commandLine.Run(argc, argv, [&] { return Play(options); });
}
