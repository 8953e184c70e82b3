#pragma once

#include "engine/scene/Node.h"

// Only what lies under a canvas is drawn and takes hits. Canvases are drawn by rising sorting order, those of equal
// order as they stand in the trees. A canvas at a root covers the whole screen.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // Lifts a canvas inside another out of its place in the tree, to its own sorting order.
    bool overrideSorting = false;

protected:
    void OnCreate() override;
};

// Fades, or shuts off from the pointer, a node and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // When false, widgets below still stop the pointer but do not react.
    bool interactable = true;
    // When false, the pointer passes through.
    bool blocksHits = true;
};

// Cuts off, for drawing and for the pointer, what the node's children show outside its rectangle.
class Clip : public Component {};
