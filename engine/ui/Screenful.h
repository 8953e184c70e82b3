#pragma once

#include "engine/scene/Node.h"

// Marks a page that slides on and off the canvas and keeps running meanwhile. While its rectangle is wholly outside,
// drawing and hit tests pass over everything below it, and so it costs a frame nothing.
class Screenful : public Component {
public:
    static bool IsAway(const Node& node);
};
