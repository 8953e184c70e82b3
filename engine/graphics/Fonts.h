#pragma once

#include <cstdint>
#include <vector>

// A character as one of the fonts has it.
struct Glyph {
    char32_t character = 0;
    int font = 0;
    unsigned index = 0;
    float advance = 0;
};

// How much of each pixel a glyph covers, in rows from the top.
struct GlyphMask {
    // The upper left corner, from the pen; y points down.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// The fonts of "Fonts.xml", opened on first use. Measures are shares of the font size, taken from the unhinted
// outlines, so text is laid out alike in every window and without one.
namespace Fonts {

// From the first font that has the character.
Glyph Find(char32_t character);
float Kerning(const Glyph& left, const Glyph& right);
// Of the first font: from a line's top to its baseline, and to its bottom.
float Ascent();
float LineHeight();

// How far an outline reaches from a glyph's edges, in pixels: round its outside, and into its counters (the holes of
// 0, 8, a and e).
struct Ring {
    float outside = 0;
    float counters = 0;
};

// At a font size in pixels, grown by `ring`, with the pen `shift` (0 to 1) right of a pixel's edge. The result is good
// until the next call.
const GlyphMask& Render(const Glyph& glyph, float size, Ring ring, float shift);

}  // namespace Fonts
