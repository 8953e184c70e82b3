#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

class DrawList;

// What the nodes above a graphic add to it.
struct DrawContext {
    Affine toCanvas;
    // The graphic's own colour with the groups' alpha and a button's tint worked in.
    Color color;
};

// A component that is drawn.
class Graphic : public Component {
public:
    Color color;
    // Drawn in shades of grey.
    bool greyscale = false;
    // The pointer stops at the node's rectangle.
    bool takesHits = false;
    // Multiplied into the colour; a button shows its state with it.
    Color stateTint;

    virtual void Draw(DrawList& list, const DrawContext& context) const = 0;
};
