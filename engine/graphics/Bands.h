#pragma once

#include <cstdint>
#include <span>

#include "engine/graphics/Rasteriser.h"
#include "engine/graphics/ThreadPool.h"

// Where the painting of one area begins, and where it leaves a copy of the area for the next frame (see DamageTracker).
struct AreaPlan {
    // The area is painted from this quad up, over the underlay's copy of it; 0 paints it over the backdrop.
    int from = 0;
    // Before painting this quad (or after the last one, for the list's size), the area's pixels are copied into the
    // underlay; -1 for no copy.
    int save = -1;

    bool operator==(const AreaPlan&) const = default;
};

// What PaintInBands did.
struct BandsPainted {
    // Roughly the pixels cleared, copied and blended: each area's own, and those of every quad in it from the one at
    // which its painting begins, counted whole even where a solid quad hides them.
    std::int64_t work = 0;
    int bands = 0;
    // The processor time that the bands took, all together.
    double seconds = 0;
};

// Redraws those areas of the target, each from the backdrop or from its underlay up through all the quads that reach
// it, and leaves the rest alone. Where a quad's solid part (see SolidPart) covers a part of an area, what lies below it
// is skipped. The work is cut into horizontal bands of about equal cost, a few for each thread of the pool, unless it
// is too little to be worth sharing, or no more than `oneThreadUpTo`. The areas must not overlap, and the quads'
// textures must stay put until it returns.
//
// Each area has a plan, or none at all: an area without one is painted from the backdrop and saves nothing. The
// underlay is a target of the same size, and needs to be there only when some plan reads or writes it.
BandsPainted PaintInBands(const PixelView& target, const Affine& canvasToPixels, std::span<const ResolvedQuad> quads,
                          std::span<const PixelArea> areas, std::span<const AreaPlan> plans, const PixelView& underlay,
                          Pixel backdrop, ThreadPool& pool, std::int64_t oneThreadUpTo = 0);

// Every area painted from the backdrop, as a whole frame is.
inline BandsPainted PaintInBands(const PixelView& target, const Affine& canvasToPixels,
                                 std::span<const ResolvedQuad> quads, std::span<const PixelArea> areas, Pixel backdrop,
                                 ThreadPool& pool) {
    return PaintInBands(target, canvasToPixels, quads, areas, {}, {}, backdrop, pool);
}
