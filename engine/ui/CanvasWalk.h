#pragma once

#include <vector>

#include "engine/scene/Node.h"

// An active node under a canvas, with what its ancestors make of it.
struct PlacedNode {
    Node* node;
    Affine toCanvas;
    Rect localRect;
    // On the canvas: what is not cut off.
    Rect clip;
    float alpha;
    bool blocksHits;
};

// Applies pending layouts, then fills `placed` with every active node under a canvas, in drawing order.
void WalkCanvases(std::vector<PlacedNode>& placed);
