#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Fonts.h"

struct Letter {
    Glyph glyph;
    // Nothing for the block's own colour.
    std::optional<Color> color;
    bool underlined = false;
    // To the next letter, as a share of the font size, with the kerning.
    float advance = 0;
    // The start of its baseline in the block's space.
    Vec2 pen;
};

// Text that is ready to be drawn, in canvas units.
struct TextBlock {
    // Changes with anything below, so that a picture of the block can be kept.
    std::uint64_t version = 0;
    std::vector<Letter> letters;
    float fontSize = 0;
    Color color;
    float outline = 0;
    Color outlineColor;
    // Around all the ink, with some room to spare.
    Rect bounds;
};
