#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Canvas.h"

// Size, transparency and drawing order of user-interface nodes. The sizes are the node's size delta.
namespace Corvane::Utility::UiLayout {

float GetWidth(const Ref<Node>& node);
float GetHeight(const Ref<Node>& node);
Vec2 GetSize(const Ref<Node>& node);
void SetWidth(const Ref<Node>& node, float width);
void SetHeight(const Ref<Node>& node, float height);
void SetSize(const Ref<Node>& node, Vec2 size);

// These add the component when the node lacks it.
Ref<CanvasGroup> SetAlpha(const Ref<Node>& node, float alpha);
Ref<Canvas> SetOrder(const Ref<Node>& node, int order);

// Whether a widget is selected.
bool IsTouchOnUI();
bool IsTouchNotOnUI();

// From channels of 0 to 255.
constexpr Color NewColor(float red, float green, float blue, float alpha) {
    return {red / 255, green / 255, blue / 255, alpha / 255};
}

}  // namespace Corvane::Utility::UiLayout
