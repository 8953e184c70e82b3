/*
 * Queues scene loads and unloads and carries them out in ApplyChanges. A load builds its tree off
 * stage, may wait there, and only then takes the place of the active scene. Changes that must wait
 * return to the queue, and the caller follows them through the shared SceneOperation.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Console.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Stage.h"

namespace Scenes {
namespace {

constexpr float kHeldBackProgress = 0.9f;

struct Change {
    std::string scene;
    bool load;
    // A background load spends one frame building its tree before it may be shown.
    bool inBackground;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    std::unique_ptr<Node> tree;
};

std::vector<Change>& Pending() {
    // Never destroyed, so a tree that is still held back is not freed during static destruction.
    static auto& pending = *new std::vector<Change>;
    return pending;
}

std::string PathOf(std::string_view scene) {
    return "Scenes/" + std::string(scene);
}

std::shared_ptr<SceneOperation> Request(std::string_view scene, bool load, bool inBackground) {
    // The result is dropped: the call makes an unknown scene throw here, at the caller, rather
    // than at the end of the frame.
    Blueprint::Load(PathOf(scene));
    return Pending().emplace_back(Change{std::string(scene), load, inBackground}).operation;
}

void Remove(const std::string& scene) {
    Stage& stage = Stage::Instance();
    // Only the active scene can be removed; for another name, or before the first load, nothing
    // happens.
    if (scene.empty() || scene != stage.activeScene) return;
    stage.DoomScene(scene);
    stage.DestroyDoomed();
    stage.activeScene.clear();
    Console::Guarded([&] { Unloaded()(scene); });
}

// False while the change must wait.
bool Apply(Change& change) {
    if (change.load && !change.tree) {
        change.tree = Blueprint::Load(PathOf(change.scene)).Build();
        change.operation->progress = kHeldBackProgress;
        if (change.inBackground) return false;
    }
    // This holds back unloads as well as loads.
    if (!change.operation->allowActivation) return false;

    // The copy is needed: ActiveName refers to the very string that Remove clears before it tells
    // Unloaded.
    Remove(std::string(change.load ? ActiveName() : change.scene));
    if (change.load) {
        // Set before the adoption, which stamps this name on the new roots; DoomScene later finds
        // them by it.
        Stage::Instance().activeScene = change.scene;
        Stage::Instance().AdoptScene(*change.tree);
        Console::Guarded([&] { Loaded()(change.scene); });
    }
    change.operation->progress = 1;
    change.operation->done = true;
    return true;
}

Node* FindActiveIn(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view name) {
    // Nodes of one level are checked before any of their children, but then the first node's whole
    // subtree comes before the second's children.
    for (const auto& node : nodes) {
        if (node->ActiveInTree() && node->name == name) return node.get();
    }
    for (const auto& node : nodes) {
        if (Node* found = node->ActiveInTree() ? FindActiveIn(node->OwnedChildren(), name) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

bool Exists(std::string_view name) {
    return static_cast<bool>(Template::Load(PathOf(name)));
}

const std::string& ActiveName() {
    return Stage::Instance().activeScene;
}

void Load(std::string_view name) {
    Request(name, true, false);
}

std::shared_ptr<SceneOperation> LoadInBackground(std::string_view name) {
    return Request(name, true, true);
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    return Request(name, false, true);
}

Signal<const std::string&>& Loaded() {
    static Signal<const std::string&> signal;
    return signal;
}

Signal<const std::string&>& Unloaded() {
    static Signal<const std::string&> signal;
    return signal;
}

Ref<Node> FindActive(std::string_view name) {
    return FindActiveIn(Stage::Instance().roots, name);
}

std::vector<Ref<Node>> Roots() {
    std::vector<Ref<Node>> all;
    for (const auto& root : Stage::Instance().roots) all.emplace_back(root.get());
    return all;
}

void ApplyChanges() {
    // The queue is taken out first, so a change requested by a callback joins a fresh list and
    // waits for the next call.
    for (Change& change : std::exchange(Pending(), {})) {
        if (!Apply(change)) Pending().push_back(std::move(change));
    }
}

}  // namespace Scenes
