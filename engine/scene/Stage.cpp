/*
 * Runs the life of nodes and components, from adoption to destruction. A change of activity is
 * first written through the whole subtree, and only then do the callbacks run, from a list of
 * Refs, because they may change the tree. Destruction also has two parts: Doom marks nodes, and
 * DestroyDoomed later gives them their last steps and frees them. Shown components enter the lists
 * that RunStarts and RunFrames work through.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/core/Console.h"

// Never destroyed: Application::Shutdown takes the nodes down while the services still exist.
Stage& Stage::Instance() {
    static Stage& stage = *new Stage;
    return stage;
}

std::unique_ptr<Node> Stage::NewNode(std::string name, bool active) {
    std::unique_ptr<Node> node(new Node);
    node->name = std::move(name);
    node->activeSelf = active;
    return node;
}

Node* Stage::AppendOffStage(Node& parent, std::unique_ptr<Node> child) {
    child->parent = &parent;
    return parent.children.emplace_back(std::move(child)).get();
}

Ref<Node> Stage::Adopt(std::unique_ptr<Node> node, Node* parent) {
    node->parent = parent;
    node->scene = activeScene;
    Node& adopted = *(parent ? parent->children : roots).emplace_back(std::move(node));
    if (parent) parent->NotifyChildrenChanged();
    // Doom is settled before activity, so a node adopted under a doomed parent gets no OnCreate or
    // OnShow.
    RefreshDoom(adopted);
    Refresh(adopted);
    return &adopted;
}

void Stage::AdoptScene(Node& holder) {
    Components woken;
    for (auto& node : std::exchange(holder.children, {})) {
        node->parent = nullptr;
        node->scene = activeScene;
        // Callbacks wait until every root is in place, so an OnCreate can already reach nodes of
        // later roots.
        Propagate(*roots.emplace_back(std::move(node)), woken);
    }
    // Those created first move to the front; the partition is stable, so within both groups
    // children still come before their parents.
    std::stable_partition(woken.begin(), woken.end(), [](const auto& component) { return component->CreatedFirst(); });
    RefreshAll(woken);
}

void Stage::Propagate(Node& node, Components& affected) {
    const bool active = node.activeSelf && (!node.parent || node.parent->activeInTree);
    // An unchanged node ends the walk, since its children's activity depends only on its own and
    // on their activeSelf.
    if (active == node.activeInTree) return;
    node.activeInTree = active;
    for (const auto& child : node.children) Propagate(*child, affected);
    for (const auto& component : node.components) affected.emplace_back(component.get());
}

void Stage::Collect(const Node& node, Components& all) {
    for (const auto& child : node.children) Collect(*child, all);
    for (const auto& component : node.components) all.emplace_back(component.get());
}

void Stage::Refresh(Node& node) {
    Components affected;
    Propagate(node, affected);
    RefreshAll(affected);
}

void Stage::RefreshAll(const Components& components) {
    for (const auto& component : components) {
        if (component) Refresh(*component);
    }
}

// Every step may change the node again, so each condition is read afresh.
void Stage::Refresh(Component& component) {
    const Node& node = *component.node;
    if (!component.created && node.activeInTree && !node.doomed) {
        // Set before the call, so that a nested Refresh from OnCreate does not run it twice.
        component.created = true;
        Console::Guarded([&] { component.OnCreate(); });
        // A node doomed by its own OnCreate counts as never created: no OnShow follows, and
        // TearDown skips OnDestroy.
        if (node.doomed) component.created = false;
    }

    const bool wanted = component.created && component.enabled && node.activeInTree;
    if (component.shown && !wanted) {
        component.shown = false;
        Console::Guarded([&] { component.OnHide(); });
    } else if (!component.shown && wanted && !node.doomed) {
        component.shown = true;
        if (!component.started) awaitingStart.emplace_back(&component);
        // The flag keeps a component from being listed twice when it is hidden and shown again
        // before RunFrames has pruned the list.
        if (component.wantsFrames && !std::exchange(component.inFrameList, true)) frameList.emplace_back(&component);
        Console::Guarded([&] { component.OnShow(); });
    }
}

void Stage::Doom(Node& node) {
    // The list is asked, not the doomed flag: a node doomed through its parent must still be
    // listed itself, or moving it elsewhere would spare it.
    if (std::find(doomed.begin(), doomed.end(), &node) != doomed.end()) return;
    doomed.emplace_back(&node);
    RefreshDoom(node);
}

void Stage::RefreshDoom(Node& node) {
    const bool fate =
        (node.parent && node.parent->doomed) || std::find(doomed.begin(), doomed.end(), &node) != doomed.end();
    if (fate == node.doomed) return;
    node.doomed = fate;
    for (const auto& child : node.children) RefreshDoom(*child);
}

void Stage::DoomScene(const std::string& scene) {
    for (const auto& root : roots) {
        // Roots kept across scenes have an empty scene, so an empty name must match nothing.
        if (!scene.empty() && root->scene == scene) Doom(*root);
    }
}

// All of a round hear their last steps before any is freed, so that those steps can still reach their neighbours.
void Stage::DestroyDoomed() {
    while (!doomed.empty()) {
        // Walked by index with the size read afresh, since the last steps may doom more nodes and
        // make the list grow.
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            if (Node* node = doomed[i].Get()) TearDown(*node);
        }
        // Nodes doomed from here on go into a new list and get their own round.
        for (const auto& node : std::exchange(doomed, {})) {
            // An entry is null when its ancestor was freed earlier in this round.
            if (!node) continue;
            auto& siblings = node->Siblings();
            const auto place = siblings.begin() + node->SiblingIndex();
            // Taken out before the erase, so the node is freed only at the end of this turn, when
            // the sibling list is whole and the parent has been told.
            const std::unique_ptr<Node> last = std::move(*place);
            siblings.erase(place);
            if (last->parent) last->parent->NotifyChildrenChanged();
        }
    }
}

void Stage::TearDown(Node& node) {
    node.activeSelf = false;
    Refresh(node);

    Components all;
    Collect(node, all);
    for (const auto& component : all) {
        // A node that an earlier step moved out of the doomed tree is passed over. Clearing
        // created gives each component at most one OnDestroy, even if its node is also listed on
        // its own.
        if (!component->node->doomed || !std::exchange(component->created, false)) continue;
        Console::Guarded([&] { component->OnDestroy(); });
    }
}

// The scene goes first, while what is kept across scenes still serves it.
void Stage::DestroyEverything() {
    DoomScene(activeScene);
    DestroyDoomed();
    // Roots go one at a time from the last, until none is left, including those that a last step
    // adds.
    while (!roots.empty()) {
        Doom(*roots.back());
        DestroyDoomed();
    }
    awaitingStart.clear();
    frameList.clear();
}

void Stage::RunStarts() {
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // A component hidden before its start is dropped here and listed again by its next OnShow.
        // One listed twice is caught by started.
        if (!component || !component->shown || component->started || component->node->doomed) continue;
        component->started = true;
        Console::Guarded([&] { component->OnStart(); });
    }
    awaitingStart.clear();
}

void Stage::RunFrames() {
    // The count is fixed, so components shown during this pass get their first OnFrame in the next
    // one.
    for (std::size_t i = 0, count = frameList.size(); i < count; ++i) {
        Component* component = frameList[i].Get();
        if (!component || !component->shown || !component->started || component->node->doomed) continue;
        Console::Guarded([&] { component->OnFrame(); });
    }
    std::erase_if(frameList, [](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // Keeps the flag in step with the list, so that Refresh can add the component again after
        // it was dropped.
        if (component) component->inFrameList = component->shown && component->wantsFrames;
        return !component || !component->inFrameList;
    });
}

template <class Step>
void Stage::TellRunning(Step step) {
    // The list is gathered before the first call, because a step may change the tree.
    Components all;
    for (const auto& root : roots) Collect(*root, all);
    for (const auto& component : all) {
        if (component && component->shown) Console::Guarded([&] { step(*component); });
    }
}

void Stage::TellPause(bool paused) {
    TellRunning([paused](Component& component) { component.OnAppPause(paused); });
}

void Stage::TellFocus(bool focused) {
    TellRunning([focused](Component& component) { component.OnAppFocus(focused); });
}

void Stage::TellQuit() {
    TellRunning([](Component& component) { component.OnAppQuit(); });
}
