#pragma once

#include "engine/scene/Node.h"

// What the blocks of an equipment card share.
namespace CardLayout {

// The sum of the heights of the children that are shown.
inline float ContentHeight(const Node& parent) {
    float height = 0;
    for (const auto& child : parent.OwnedChildren()) {
        if (child->ActiveSelf()) height += child->Size().y;
    }
    return height;
}

inline void SetHeight(Node& node, float height) {
    node.SetSize({node.Size().x, height});
}

// Of a node's two marks, shows the first for a difference above 0 and the second for one below.
inline void ShowDifference(const Node& marks, float difference) {
    marks.Child(0)->SetActive(difference > 0);
    marks.Child(1)->SetActive(difference < 0);
}

}  // namespace CardLayout
