#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

// A scene change that is under way.
struct SceneOperation {
    // While false, a loaded scene is held back at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

// Scenes are the files "Scenes/<name>" of the built-in resources. A change may be asked for at any time and happens at
// the end of the frame: the old scene's nodes are destroyed, the new ones created, then Loaded() is told.
namespace Scenes {

bool Exists(std::string_view name);
const std::string& ActiveName();

// These throw ContentError for an unknown scene.
void Load(std::string_view name);
std::shared_ptr<SceneOperation> LoadInBackground(std::string_view name);
std::shared_ptr<SceneOperation> Unload(std::string_view name);

// With the scene's name. Loaded comes after every OnCreate and before every OnStart.
Signal<const std::string&>& Loaded();
Signal<const std::string&>& Unloaded();

// The first active node of that name in any tree; null when there is none.
Ref<Node> FindActive(std::string_view name);
std::vector<Ref<Node>> Roots();

}  // namespace Scenes
