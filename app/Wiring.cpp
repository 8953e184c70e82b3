#include "app/Wiring.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

#include "engine/graphics/Fonts.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scenes.h"
#include "game/data/InstallGameHooks.h"
#include "game/data/SceneNames.h"
#include "game/net/NetModule.h"
#include "standins/SdkStandIns.h"

namespace Wiring {

std::string ServerFolder(const std::string& dataFolder) {
    return dataFolder + "/server";
}

void CheckContent() {
    std::vector<std::string> paths;
    for (const char* folder : {"Scenes", "Prefabs", "FrameworkPrefabs"}) {
        std::ranges::move(Resources::List(folder), std::back_inserter(paths));
    }
    // A nested template may lean on nodes of the one around it, so it is built only as a part of that one.
    std::set<std::string> nested;
    for (const std::string& path : paths) {
        std::ranges::move(Markup::NestedTemplates(path), std::inserter(nested, nested.end()));
    }
    for (const std::string& path : paths) {
        if (!nested.contains(path)) Blueprint::Load(path).Build();
    }
}

void Assemble(const Options& options) {
    if (!Scenes::Exists(options.scene)) throw std::runtime_error("there is no scene named " + options.scene);
    // The game scene needs the login and the save that only the loading scene brings.
    if (options.scene == SceneNames::kGameScene) {
        throw std::runtime_error(std::string(SceneNames::kGameScene) + " is reached through " + Options::kFirstScene +
                                 ": start without --scene");
    }
    // Their first calls read the files, and so find a mistake in them.
    AppSettings::Current();
    Fonts::LineHeight();
    Application::SetDeveloperMode(options.developer);
    InstallGameHooks();
    InstallSdkStandIns();
    if (options.server) UseServer(*options.server);
}

void UseServer(const ServerAddress& address) {
    NetModule::cloudIP = address;
}

}  // namespace Wiring
