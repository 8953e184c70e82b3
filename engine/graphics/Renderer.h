#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"

// Where the canvas lies in a target of that many pixels: as large as fits, in the middle. y points down in the target.
Affine CanvasToPixels(int width, int height);
// The height in pixels of a target that is `width` wide and that the canvas fills.
int HeightFor(int width);

// Turns draw lists into pixels. It keeps textures from frame to frame, so use one renderer for one target.
class Renderer {
public:
    // Covers the whole target; what the canvas leaves free is dark.
    void Draw(const DrawList& list, const PixelView& target);

    std::size_t TextureBytes() const { return textures.Bytes(); }

private:
    void DrawQuad(Quad quad, const PixelView& target, const Affine& toPixels);

    TextureCache textures;
};
