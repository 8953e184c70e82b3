/*
 * Reads and changes a node's size, transparency and drawing order, and tells whether a widget is
 * selected. The functions use the node without a null check, so callers must pass a valid one.
 */
#include "framework/services/utility/UiLayout.h"

#include "engine/input/Pointer.h"

namespace Corvane::Utility::UiLayout {

float GetWidth(const Ref<Node>& node) {
    return node->sizeDelta.x;
}

float GetHeight(const Ref<Node>& node) {
    return node->sizeDelta.y;
}

Vec2 GetSize(const Ref<Node>& node) {
    return node->sizeDelta;
}

void SetWidth(const Ref<Node>& node, float width) {
    node->sizeDelta.x = width;
}

void SetHeight(const Ref<Node>& node, float height) {
    node->sizeDelta.y = height;
}

void SetSize(const Ref<Node>& node, Vec2 size) {
    node->sizeDelta = size;
}

Ref<CanvasGroup> SetAlpha(const Ref<Node>& node, float alpha) {
    // An existing group is reused, so repeated calls change the same component.
    const auto group = node->GetOrAdd<CanvasGroup>();
    group->alpha = alpha;
    return group;
}

Ref<Canvas> SetOrder(const Ref<Node>& node, int order) {
    const auto canvas = node->GetOrAdd<Canvas>();
    // Set along with the order, so that the canvas is marked as having its own sorting.
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return canvas;
}

bool IsTouchOnUI() {
    // Goes by the current selection, not by the position of a touch.
    return Pointer::Selected() != nullptr;
}

bool IsTouchNotOnUI() {
    return !IsTouchOnUI();
}

}  // namespace Corvane::Utility::UiLayout
