#include "engine/graphics/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/PixelMath.h"

namespace {

// As shares of the font size.
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineThickness = 0.07f;
// For an outline: the share of the size that a stroke of our face has, and the size in pixels below which no outline
// fits.
constexpr float kStrokeShare = 0.155f;
constexpr float kSmallestOutlinedSize = 12;
// A block that would need more is painted coarser.
constexpr float kMostPixels = 4e6f;
constexpr float kLongestSide = 16000;

// How wide, in pixels, an outline of `outline` pixels is drawn around letters of `size` pixels. In canvas units an
// outline keeps its share of the letter in every window, but smoothing does not shrink with the window: it softens
// each edge across about a pixel, and in a small text that pixel is much of a counter. Those of a and e are 0.09 of
// the size across and those of 0 and 8 0.14 to 0.18, so one to three pixels at 17; a ring of a ninth of the size
// (4 on 36) and the soft edges fill them, and the letters read as blots, dark ones on a dark outline worst of all.
// Below 12 pixels the soft edges are all there is of the counters of a and e, and no ring fits; above it, a ring may
// have a stroke's share of each further pixel, so it always stays thinner than the stroke that carries it. Titles in
// a window 1080 wide (5 on 56, 4 on 46) are under that and keep their outline exactly; small texts in a window 515
// wide get half a pixel to one, which leaves their counters open and still sets white letters off a pale ground.
float OutlineWidth(float outline, float size) {
    return std::min(outline, std::max(0.0f, (size - kSmallestOutlinedSize) * kStrokeShare));
}

class TextPainter {
public:
    TextPainter(const TextBlock& block, float scale)
        : block(block), scale(scale), outline(OutlineWidth(block.outline * scale, block.fontSize * scale)) {
        // The first baseline lies exactly between two rows of pixels.
        const float baseline = block.letters.empty() ? 0 : block.letters.front().pen.y;
        const float top = baseline + (std::ceil((block.bounds.max.y - baseline) * scale) + 1) / scale;
        const float left = block.bounds.min.x - 1 / scale;
        const Vec2 pixels{std::ceil((block.bounds.max.x - left) * scale) + 1,
                          std::ceil((top - block.bounds.min.y) * scale) + 1};
        picture.bitmap = Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        picture.rect = {{left, top - pixels.y / scale}, {left + pixels.x / scale, top}};
    }

    TextPicture Paint() {
        if (outline > 0) {
            for (const Letter& letter : block.letters) PaintLetter(letter, outline, block.outlineColor);
        }
        for (const Letter& letter : block.letters) PaintLetter(letter, 0, letter.color.value_or(block.color));
        return std::move(picture);
    }

private:
    // `grow` is in pixels.
    void PaintLetter(const Letter& letter, float grow, Color color) {
        const float pen = (letter.pen.x - picture.rect.min.x) * scale;
        const float column = std::floor(pen);
        const auto baseline = static_cast<int>(std::lround((picture.rect.max.y - letter.pen.y) * scale));
        const float size = block.fontSize * scale;
        const Pixel ink = ToPixel(color);
        Stamp(Fonts::Render(letter.glyph, size, grow, pen - column), static_cast<int>(column), baseline, ink);
        if (letter.underlined) Stamp(Underline(pen, pen + letter.advance * size, grow), 0, baseline, ink);
    }

    GlyphMask Underline(float from, float to, float grow) const {
        const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
        const float size = block.fontSize * scale;
        GlyphMask bar{.left = whole(from) - whole(grow),
                      .top = std::max(1, whole(kUnderlineDrop * size)) - whole(grow),
                      .width = std::max(0, whole(to) - whole(from)) + 2 * whole(grow),
                      .height = std::max(1, whole(kUnderlineThickness * size)) + 2 * whole(grow)};
        bar.coverage.assign(static_cast<std::size_t>(bar.width) * bar.height, 255);
        return bar;
    }

    void Stamp(const GlyphMask& mask, int penX, int penY, Pixel ink) {
        Bitmap& bitmap = picture.bitmap;
        const int left = penX + mask.left;
        const int top = penY + mask.top;
        for (int y = std::max(0, -top); y < std::min(mask.height, bitmap.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(mask.width, bitmap.width - left); ++x) {
                Pixel& pixel = bitmap.Row(top + y)[left + x];
                if (const Pixel covered = mask.coverage[y * mask.width + x]) pixel = Over(Scaled(ink, covered), pixel);
            }
        }
    }

    const TextBlock& block;
    float scale;
    // In pixels.
    float outline;
    TextPicture picture;
};

}  // namespace

TextPicture TextPicture::Paint(const TextBlock& block, float pixelsPerUnit) {
    const Vec2 size = block.bounds.Size();
    const float finest = std::min(std::sqrt(kMostPixels / (size.x * size.y)), kLongestSide / std::max(size.x, size.y));
    return TextPainter(block, std::min(pixelsPerUnit, finest)).Paint();
}
