#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// Lets a component decide its node's size, as a label that fits its text does.
class Sizer {
public:
    // `given` is the size that the anchors and sizeDelta ask for.
    virtual Vec2 Measure(Vec2 given) const = 0;

protected:
    ~Sizer() = default;
};

// An object of the scene tree: a named rectangle with components and children. The tree owns it; hold it by Ref.
// Children are drawn in order, over their parent.
class Node final : public Tracked {
public:
    // An active, empty node: the parent's last child, or without a parent a root of the active scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);
    ~Node() override;

    // The node and all below it go at the end of the frame. Until then they exist, but take no further frame steps.
    void Destroy();
    bool Doomed() const { return doomed; }
    // Makes it a root that outlives scene changes.
    void KeepAcrossScenes();

    std::string name;
    // The names from the root down, joined by '/'.
    std::string Path() const;

    void SetActive(bool value);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInTree() const { return activeInTree; }

    // --- Tree

    enum class Keep { Local, World };
    Ref<Node> Parent() const { return parent; }
    // Becomes the last child. Keep::World changes the local position and scale so that the node stays as it is on
    // screen.
    void SetParent(const Ref<Node>& newParent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws for a bad index.
    Ref<Node> Child(int index) const;
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    // The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }
    // A direct child, or a path of them ("row/icon"); null when there is none.
    Ref<Node> FindChild(std::string_view path) const;
    // The nearest node of that name at any depth; null when there is none.
    Ref<Node> FindDescendant(std::string_view wanted) const;
    bool IsWithin(const Node* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // --- Components

    // On an active node the component's OnCreate and OnShow run at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The first component of that class or interface, or null.
    template <class T>
    T* FindRaw() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Find() const {
        return FindRaw<T>();
    }
    // Throws when there is none.
    template <class T>
    Ref<T> Get() const {
        T* found = FindRaw<T>();
        if (!found) ThrowMissing(typeid(T));
        return found;
    }
    template <class T>
    Ref<T> GetOrAdd() {
        T* found = FindRaw<T>();
        return found ? Ref<T>(found) : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        return all;
    }
    // On this node and below it, depth first, hidden nodes included.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Ref<T>> all = FindAll<T>();
        for (const auto& child : children) {
            for (auto& found : child->template FindAllInChildren<T>()) all.push_back(std::move(found));
        }
        return all;
    }
    template <class T>
    Ref<T> FindInChildren() const {
        Ref<T> found = Find<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template FindInChildren<T>();
        }
        return found;
    }
    // On this node or the nearest ancestor.
    template <class T>
    Ref<T> FindInParents() const {
        for (const Node* at = this; at; at = at->parent) {
            if (T* found = at->FindRaw<T>()) return found;
        }
        return nullptr;
    }

    // --- Rectangle, in canvas units. A root's parent rectangle is the canvas.

    // The corners of the anchor box as shares of the parent's rectangle; 0 0 is its lower left.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    // The pivot's offset from its place in the anchor box.
    Vec2 anchoredPosition;
    // The size beyond the anchor box; with the anchors together, simply the size.
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    // Degrees: counter-clockwise in the plane, and about the y and x axes (shown as foreshortening).
    float rotation = 0;
    float yaw = 0;
    float pitch = 0;
    Ref<Component> sizerOwner;
    const Sizer* sizer = nullptr;

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetScale(float uniform) { scale = {uniform, uniform}; }
    // Stretches over the whole parent.
    void FillParent();
    // The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;

    // The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // The pivot on the canvas. Pointer positions are in this space too.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 position);
    // The same in world units.
    Vec2 Position() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
    void SetPosition(Vec2 position) { SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

    Affine ToParent() const;
    Affine ToCanvas() const;
    Vec2 CanvasToLocal(Vec2 point) const { return ToCanvas().Inverse()(point); }
    Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }

private:
    friend class Stage;
    friend class Component;

    Node() = default;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    void NotifyChildrenChanged();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInTree = false;
    bool doomed = false;
    // Of a root: the scene that it goes with, or empty when it is kept across scenes.
    std::string scene;
};
