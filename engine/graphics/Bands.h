#pragma once

#include <span>

#include "engine/graphics/Rasteriser.h"
#include "engine/graphics/ThreadPool.h"

// Redraws those areas of the target, each from the backdrop up through all the quads that reach it, and leaves the rest
// alone. Where a quad's solid part (see SolidPart) covers a part of an area, what lies below it is skipped. The work is
// cut into horizontal bands of about equal cost, a few for each thread of the pool, unless it is too little to be worth
// sharing. The areas must not overlap, and the quads' textures must stay put until it returns.
void PaintInBands(const PixelView& target, const Affine& canvasToPixels, std::span<const ResolvedQuad> quads,
                  std::span<const PixelArea> areas, Pixel backdrop, ThreadPool& pool);
