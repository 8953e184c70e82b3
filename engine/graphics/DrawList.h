#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"

struct TextBlock;

// One rectangle to draw: a sprite, a block of text, or with neither a plain colour.
struct Quad {
    Affine toCanvas;
    // What the picture is stretched over, in the quad's own space.
    Rect rect;
    // The part of it that is drawn.
    Rect shown;
    Color color;
    Sprite sprite;
    // The sprite's sliced borders are drawn at this share of their size; 0 stretches them with the rest.
    float borderScale = 0;
    // The share of a full turn that is drawn, clockwise from the top; below 0 counter-clockwise.
    float sweep = 1;
    bool greyscale = false;
    bool additive = false;
    const TextBlock* text = nullptr;
    // On the canvas. The list sets it.
    Rect clip;
};

// What one frame shows, from back to front. It points into the labels, so it is good until the next frame's update.
class DrawList {
public:
    void Clear() { quads.clear(); }
    // Cuts off the quads that are added from here on.
    void SetClip(const Rect& rect) { clip = rect; }
    // Whether anything inside that rectangle of the canvas could be seen.
    bool Shows(const Rect& bounds) const { return !bounds.Intersection(clip).Empty(); }
    // Drops a quad that cannot be seen.
    void Add(const Quad& quad);

    const std::vector<Quad>& Quads() const { return quads; }

private:
    std::vector<Quad> quads;
    Rect clip = kCanvasRect;
};
