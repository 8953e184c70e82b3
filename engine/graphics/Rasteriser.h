#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

// What the rasteriser learns of a texture beforehand, so as to skip work that could not change a pixel.
struct TextureShape {
    // The texels of a row from the first that is not blank (0, which draws nothing) up to the last. A blank row has
    // the width for its beginning and 0 for its end.
    struct Ink {
        int begin = 0;
        int end = 0;
    };

    // Texels that are all opaque: the rows of the middle column's opaque run, narrowed to what all of them have
    // opaque around that column. Found quickly rather than the largest; empty when there is none.
    PixelArea opaque;
    // All texels are the same, so that filtering cannot change them.
    bool uniform = false;
    // For each row.
    std::vector<Ink> ink;
    // Whether any row has blank texels at either end.
    bool margins = false;

    static TextureShape Of(const Bitmap& texture);
};

// A quad whose picture has been found, ready to be rasterised on any thread.
struct ResolvedQuad {
    // A text's rectangles are those of its picture.
    Quad quad;
    // At least 2 x 2, or null for a plain colour.
    const Bitmap* texture = nullptr;
    // Of the texture, which it goes with.
    const TextureShape* shape = nullptr;
    // Of the texture (see TextureCache); 0 for a plain colour.
    std::uint64_t textureId = 0;
    // Its footprint, which Rasterise takes as given.
    PixelArea area;
    // See SolidPart.
    PixelArea solid;
};

// Draws one quad with bilinear filtering, but only the pixels inside `area`. Each pixel comes out the same whatever the
// area, so a frame can be drawn in parts, on several threads.
//
// An upright quad takes the pixels whose centres it covers, so tiles that touch leave no seam; a turned one has smooth
// edges. A sliced sprite is one piece with an uneven mapping, so it has no inner edges at all.
void Rasterise(const PixelView& target, const Affine& canvasToPixels, const ResolvedQuad& quad, const PixelArea& area);

// The pixels of a target of that size that Rasterise may change for the quad; it touches none outside.
PixelArea Footprint(int width, int height, const Affine& canvasToPixels, const Quad& quad);

// The part of the quad's footprint in which Rasterise gives each pixel a value that does not depend on what was there:
// where an upright quad that is neither additive nor see-through samples only the texture's opaque texels. With a
// margin of a texel it is exact, not the largest. Empty when there is none; the whole footprint for an opaque plain
// colour.
PixelArea SolidPart(int width, int height, const Affine& canvasToPixels, const ResolvedQuad& quad);

// Whether a map keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Affine& map);
