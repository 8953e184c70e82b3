#include "framework/ui/UINode.h"

void UINode::Bind(const Ref<Node>& node, const std::any& param) {
    transform = node;
    node->GetOrAdd<UINodeRef>()->node = Held(this);
    Init(param);
}

void UINode::SetActive(bool active) {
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
    Destroy();
}

std::shared_ptr<UINode> UINode::BoundTo(const Node& node) {
    const auto marker = node.Find<UINodeRef>();
    return marker && marker->node ? marker->node.Shared() : nullptr;
}
