#include "engine/graphics/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/PixelMath.h"

namespace {

// As shares of the font size.
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineThickness = 0.07f;
// A block that would need more is painted coarser.
constexpr float kMostPixels = 4e6f;
constexpr float kLongestSide = 16000;

class TextPainter {
public:
    TextPainter(const TextBlock& block, float scale) : block(block), scale(scale) {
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
        if (block.outline > 0) {
            for (const Letter& letter : block.letters) PaintLetter(letter, block.outline, block.outlineColor);
        }
        for (const Letter& letter : block.letters) PaintLetter(letter, 0, letter.color.value_or(block.color));
        return std::move(picture);
    }

private:
    void PaintLetter(const Letter& letter, float outline, Color color) {
        const float pen = (letter.pen.x - picture.rect.min.x) * scale;
        const float column = std::floor(pen);
        const auto baseline = static_cast<int>(std::lround((picture.rect.max.y - letter.pen.y) * scale));
        const float size = block.fontSize * scale;
        const Pixel ink = ToPixel(color);
        Stamp(Fonts::Render(letter.glyph, size, outline * scale, pen - column), static_cast<int>(column), baseline,
              ink);
        if (letter.underlined) Stamp(Underline(pen, pen + letter.advance * size, outline * scale), 0, baseline, ink);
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
    TextPicture picture;
};

}  // namespace

TextPicture TextPicture::Paint(const TextBlock& block, float pixelsPerUnit) {
    const Vec2 size = block.bounds.Size();
    const float finest = std::min(std::sqrt(kMostPixels / (size.x * size.y)), kLongestSide / std::max(size.x, size.y));
    return TextPainter(block, std::min(pixelsPerUnit, finest)).Paint();
}
