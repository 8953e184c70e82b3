#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// The engine's inside: it owns the root nodes and runs the components' steps. Game code has no use for it.
class Stage {
public:
    static Stage& Instance();

    // Trees are put together off stage, where no step runs, and then adopted.
    static std::unique_ptr<Node> NewNode(std::string name, bool active);
    static Node* AppendOffStage(Node& parent, std::unique_ptr<Node> child);
    Ref<Node> Adopt(std::unique_ptr<Node> node, Node* parent);
    // The holder's children become roots.
    void AdoptScene(Node& holder);

    // Brings the subtree's activity in line with its parent's and runs the steps that follow from that.
    void Refresh(Node& node);
    void Refresh(Component& component);

    void Doom(Node& node);
    // After a move: a node is doomed when it or an ancestor was destroyed.
    void RefreshDoom(Node& node);
    void DoomScene(const std::string& scene);
    void DestroyDoomed();
    void DestroyEverything();

    void RunStarts();
    void RunFrames();
    void TellPause(bool paused);
    void TellFocus(bool focused);
    void TellQuit();

    std::vector<std::unique_ptr<Node>> roots;
    std::string activeScene;

private:
    using Components = std::vector<Ref<Component>>;

    static void Propagate(Node& node, Components& affected);
    static void Collect(const Node& node, Components& all);
    void RefreshAll(const Components& components);
    void TearDown(Node& node);
    template <class Step>
    void TellRunning(Step step);

    std::vector<Ref<Node>> doomed;
    Components awaitingStart;
    Components frameList;
};
