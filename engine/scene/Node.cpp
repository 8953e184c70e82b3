/*
 * Keeps the tree of nodes and the components on them. A node on stage is owned by its parent's
 * list of children or, without a parent, by the stage's list of roots; the pointer to the parent
 * does not own. Changes to the tree or to activity first update the node, then notify the parent's
 * components, and last have the stage refresh what is affected.
 */
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/scene/Stage.h"

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    return Stage::Instance().Adopt(Stage::NewNode(std::move(name), true), parent.Get());
}

Node::~Node() {
    Expire();
}

void Node::Destroy() {
    Stage::Instance().Doom(*this);
}

void Node::KeepAcrossScenes() {
    // Must come before the clearing, because leaving a parent sets the scene to the active one.
    if (parent) SetParent(nullptr);
    scene.clear();
}

std::string Node::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    if (parent) parent->NotifyChildrenChanged();
    Stage::Instance().Refresh(*this);
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
    // A node below itself would form a cycle that owns itself and that no list reaches.
    if (newParent && newParent->IsWithin(this)) throw std::logic_error(Path() + " cannot become its own descendant");
    const Affine before = ToCanvas();

    // Siblings depends on the parent, so the node has to leave the old list before the parent
    // changes. Meanwhile self owns it, and erasing the empty slot does not destroy it.
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    if (parent) {
        parent->NotifyChildrenChanged();
        // Only a node that had a parent takes on the active scene; a former root keeps its own,
        // even an empty one.
        scene = Stage::Instance().activeScene;
    }
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    if (parent) parent->NotifyChildrenChanged();

    // Restores the origin, then corrects the scale by the ratio of the axis lengths: an axis that
    // was 2 long and is now 4 has its scale halved. A zero determinant means a collapsed axis,
    // which could lead to a division by zero, so the scale is then left alone.
    if (keep == Keep::World) {
        SetCanvasPosition(before.origin);
        const Affine after = ToCanvas();
        if (after.Determinant() != 0) {
            scale = scale *
                    Vec2{before.xAxis.Length() / after.xAxis.Length(), before.yAxis.Length() / after.yAxis.Length()};
        }
    }
    Stage::Instance().RefreshDoom(*this);
    Stage::Instance().Refresh(*this);
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return children[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> all;
    all.reserve(children.size());
    for (const auto& child : children) all.emplace_back(child.get());
    return all;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // The first child with the right name decides. For "List/Item", a second List is not
        // searched when the first has no Item.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref<Node>(child.get()) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
    // Goes breadth first, so the match nearest to this node wins. The node itself is not
    // considered.
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node* ancestor) const {
    // A node counts as within itself, and null gives false.
    return this == ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent ? parent->children : Stage::Instance().roots;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // The nodes in between shift by one place. In A B C D, moving A to 2 gives B C A D, and moving
    // D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (parent) parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

void Node::NotifyChildrenChanged() {
    for (const auto& component : components) {
        // Components that are not running miss the change and are not told later from here.
        if (component->shown) component->OnChildrenChanged();
    }
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = components.emplace_back(std::move(component)).get();
    attached->node = this;
    // When several sizers are attached, the last one is used.
    if (const auto* measuring = dynamic_cast<const Sizer*>(attached)) {
        sizerOwner = attached;
        sizer = measuring;
    }
    // Comes last, when the component is in the list and knows its node.
    Stage::Instance().Refresh(*attached);
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), boost::core::demangle(type.name())));
}
