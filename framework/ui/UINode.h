#pragma once

#include <any>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/core/BaseObject.h"
#include "framework/core/QuillonFrameworkException.h"

// What drives one node.
class IUINode {
public:
    Ref<Node> transform;

    // Other names for `transform`.
    const Ref<Node>& engineObject() const { return transform; }
    const Ref<Node>& rectTransform() const { return transform; }

    bool ActiveSelf() const { return transform->ActiveSelf(); }
    // Runs OnShow or OnHide on a real change.
    void SetActive(bool active);

    virtual void Init(const std::any& /*param*/) {}
    // Destroys the node, and this with it.
    virtual void Close() = 0;
    virtual void OnShow() {}
    virtual void OnHide() {}

protected:
    ~IUINode() = default;
};

// A plain object that drives one node, and binds further such objects to the node's descendants.
class UINode : public SceneObject, public IUINode {
public:
    // Ties it to the node, so that Get finds it there and it ends with the node, and runs Init. Whatever was bound
    // there before is destroyed.
    void Bind(const Ref<Node>& node, const std::any& param = {});

    // What is bound to the descendant at that path, binding a plain UINode if nothing is; null for a wrong path.
    ObjectPtr<UINode> Get(std::string_view path, const std::any& param = {}) { return GetAs<UINode>(path, param); }
    // The same for a T. Throws when something else is bound there.
    template <class T>
    ObjectPtr<T> Get(std::string_view path, const std::any& param = {}) {
        return GetAs<T>(path, param);
    }

    void Close() override;

private:
    static std::shared_ptr<UINode> BoundTo(const Node& node);

    template <class T>
    ObjectPtr<T> GetAs(std::string_view path, const std::any& param) {
        const Ref<Node> node = transform->FindChild(path);
        if (!node) return nullptr;
        if (const auto bound = BoundTo(*node)) {
            auto typed = std::dynamic_pointer_cast<T>(bound);
            if (!typed) throw QuillonFrameworkException("对同一UI节点Get绑定不同类型");
            return typed;
        }
        const ObjectPtr<T> made = Make<T>();
        made->Bind(node, param);
        if (made->ActiveSelf()) made->OnShow();
        return made;
    }
};

// Marks a node as bound, and ends its UINode with it.
class UINodeRef : public Component {
public:
    // Components of a node that was never active are not told of its destruction.
    ~UINodeRef() override { OnDestroy(); }

    ObjectPtr<UINode> node;

private:
    void OnDestroy() override {
        if (node) node->Destroy();
    }
};
