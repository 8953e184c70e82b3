#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/DrawList.h"

// Draws one quad with bilinear filtering. `texture` is at least 2 x 2, or null for a plain colour.
//
// An upright quad takes the pixels whose centres it covers, so tiles that touch leave no seam; a turned one has smooth
// edges. A sliced sprite is one piece with an uneven mapping, so it has no inner edges at all.
void Rasterise(const PixelView& target, const Affine& canvasToPixels, const Quad& quad, const Bitmap* texture);

// Whether a map keeps horizontal lines horizontal and vertical ones vertical.
bool IsUpright(const Affine& map);
