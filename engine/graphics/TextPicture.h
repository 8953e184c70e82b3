#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextBlock.h"

// A whole block of text as one picture. Fading or turning it then treats letters and outline as one thing.
struct TextPicture {
    Bitmap bitmap;
    // Where the bitmap lies in the block's space.
    Rect rect;

    static TextPicture Paint(const TextBlock& block, float pixelsPerUnit);
};
