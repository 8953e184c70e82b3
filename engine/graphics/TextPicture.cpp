#include "engine/graphics/TextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/PixelMath.h"

namespace {

// As shares of the font size.
constexpr float kUnderlineDrop = 0.1f;
constexpr float kUnderlineThickness = 0.07f;
// For an outline: the share of the size that a stroke of our face has, and the size in pixels below which a ring that
// only fattens its letter no longer fits.
constexpr float kStrokeShare = 0.155f;
constexpr float kSmallestOutlinedSize = 12;
// The counters of 6, 8 and 9 are about 0.14 of the size across, so a ring of this share on each side leaves half of one
// open.
constexpr float kCounterRingShare = 0.035f;
// Contrast ratios of a letter to its outline: up to the first, the ring reads as part of the letter; from the second,
// as its edge.
constexpr float kMergingContrast = 2;
constexpr float kEdgingContrast = 4;
// A block that would need more is painted coarser.
constexpr float kMostPixels = 4e6f;
constexpr float kLongestSide = 16000;

// Relative luminance, from 0 for black to 1 for white.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color one, Color other) {
    const float first = Luminance(one);
    const float second = Luminance(other);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

// How far, in pixels, an outline of `outline` pixels in `outlineColor` reaches round a letter of `size` pixels in
// `ink`. Smoothing softens each edge across about a pixel in every window, and in a small text that pixel is much of a
// letter. The eye reads fine detail by lightness, so an outline draws a letter's edge only where the letter and the
// outline differ in it. Such a ring keeps its full width round the outside at every size: a thinner one is smeared into
// a grey that no longer stands off a pale ground. A ring about as light as its letter only fattens it, and with the
// soft edges fills its counters, so it is no wider than a stroke's share of each pixel of size beyond 12. Into the
// counters a ring reaches no further than that, except in the smallest texts, where it may reach a share of the size
// that leaves half of a counter open. Titles in a window 1080 wide (5 on 56, 4 on 46) keep their outline exactly,
// round the outside and in.
Fonts::Ring RingAround(float outline, float size, Color ink, Color outlineColor) {
    const float thin = std::min(outline, std::max(0.0f, (size - kSmallestOutlinedSize) * kStrokeShare));
    const float intoCounters = std::min(outline, std::max(thin, kCounterRingShare * size));
    const float edging =
        std::clamp((Contrast(ink, outlineColor) - kMergingContrast) / (kEdgingContrast - kMergingContrast), 0.0f, 1.0f);
    return {std::lerp(thin, outline, edging), std::lerp(thin, intoCounters, edging)};
}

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
            for (const Letter& letter : block.letters) {
                const Fonts::Ring ring =
                    RingAround(block.outline * scale, block.fontSize * scale, InkOf(letter), block.outlineColor);
                if (ring.outside > 0) PaintLetter(letter, ring, block.outlineColor);
            }
        }
        for (const Letter& letter : block.letters) PaintLetter(letter, {}, InkOf(letter));
        return std::move(picture);
    }

private:
    Color InkOf(const Letter& letter) const { return letter.color.value_or(block.color); }

    void PaintLetter(const Letter& letter, Fonts::Ring grow, Color color) {
        const float pen = (letter.pen.x - picture.rect.min.x) * scale;
        const float column = std::floor(pen);
        const auto baseline = static_cast<int>(std::lround((picture.rect.max.y - letter.pen.y) * scale));
        const float size = block.fontSize * scale;
        const Pixel ink = ToPixel(color);
        Stamp(Fonts::Render(letter.glyph, size, grow, pen - column), static_cast<int>(column), baseline, ink);
        if (letter.underlined) Stamp(Underline(pen, pen + letter.advance * size, grow.outside), 0, baseline, ink);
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
