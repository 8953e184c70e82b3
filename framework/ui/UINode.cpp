/*
 * Ties plain objects to scene nodes through a UINodeRef marker, which holds the object.
 */
#include "framework/ui/UINode.h"

void UINode::Bind(const Ref<Node>& node, const std::any& param) {
    transform = node;
    const auto marker = node->GetOrAdd<UINodeRef>();
    if (marker->node) marker->node->Destroy();
    // Set before Init, so that a lookup made from there already finds this object on the node.
    marker->node = Held(this);
    Init(param);
}

void IUINode::SetActive(bool active) {
    if (ActiveSelf() == active) return;
    transform->SetActive(active);
    if (active) {
        OnShow();
    } else {
        OnHide();
    }
}

void UINode::Close() {
    if (transform) transform->Destroy();
    // Needed besides the node's destruction for an object that was never bound.
    Destroy();
}

std::shared_ptr<UINode> UINode::BoundTo(const Node& node) {
    const auto marker = node.Find<UINodeRef>();
    return marker && marker->node ? marker->node.Shared() : nullptr;
}
