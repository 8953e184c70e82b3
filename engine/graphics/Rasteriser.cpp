#include "engine/graphics/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/PixelLanes.h"

namespace {

using lanes::Floats;
using lanes::Pixels;
using lanes::Words;

constexpr Floats kPixelCentres{0.5f, 1.5f, 2.5f, 3.5f};
constexpr float kTiny = 1e-3f;
// Where two borders meet, the texture's middle is crossed within this many units.
constexpr float kLeastMiddle = 0.01f;

// Whole pixels from `begin` up to but not including `end`.
struct Span {
    int begin;
    int end;

    int Length() const { return end - begin; }
    // Those of them whose centres lie between two positions.
    Span Between(float low, float high) const {
        // Edges that should meet differ by rounding, and must not fall on either side of a pixel's centre.
        constexpr float kCentre = 0.5f + 1.0f / 97;
        const auto edge = [this](float position) {
            return static_cast<int>(std::ceil(std::fmin(std::fmax(position - kCentre, begin), end)));
        };
        return {edge(low), std::max(edge(low), edge(high))};
    }
};

// Takes one axis of a quad's space to a texture, in three stretches: a border, the middle and a border.
class TexelAxis {
public:
    // The borders are given in the quad's units and as shares of the texture.
    TexelAxis(float start, float length, Vec2 borders, Vec2 borderShares, int texels)
        : start(start), middleStart(borders.x), middleEnd(std::max(borders.x + kLeastMiddle, length - borders.y)) {
        const auto size = static_cast<float>(texels);
        const float borderShare = borderShares.x + borderShares.y;
        middleSlope = size * (1 - borderShare) / (middleEnd - middleStart);
        borderSlope = borderShare > 0 ? size * borderShare / (borders.x + borders.y) : middleSlope;
        // Just short of the last texel, so that its neighbour to the right or below is never needed.
        last = size - 1 - 1.0f / kWhole;
    }

    // In 256ths of a texel, from the first texel's centre.
    Pixels operator()(Floats position) const {
        const Floats along = position - start;
        const Floats inMiddle = lanes::Clamp(along, middleStart, middleEnd) - middleStart;
        return lanes::ToFixed(lanes::Clamp((along - inMiddle) * borderSlope + inMiddle * middleSlope - 0.5f, 0, last));
    }

    // Whether texels (those of the borders, if there are any) are as large as pixels of that size.
    bool MatchesPixels(float pixelSize) const { return std::abs(std::abs(borderSlope * pixelSize) - 1) < kTiny; }

private:
    float start;
    float middleStart;
    float middleEnd;
    float middleSlope;
    float borderSlope;
    float last;
};

// Colours rows of sampled pixels and lays them on the target.
class Blender {
public:
    explicit Blender(const Quad& quad) : greyscale(quad.greyscale), additive(quad.additive) {
        const Pixels tint = Pixels{} + ToPixel(quad.color);
        tinted = !lanes::AllZero(~tint);
        blueRed = lanes::AsWeights(lanes::BlueRed(tint));
        greenAlpha = lanes::AsWeights(lanes::GreenAlpha(tint));
    }

    // `sample(i)` gives the four pixels from the i-th on.
    void Row(Pixel* out, int count, auto sample) const {
        for (int i = 0; i < count; i += lanes::kCount) {
            const Pixels source = sample(i);
            if (lanes::AllZero(source)) continue;
            if (i + lanes::kCount <= count) {
                lanes::Store(out + i, Blend(source, lanes::Load(out + i)));
            } else {
                BlendFew(source, out + i, count - i);
            }
        }
    }

private:
    [[gnu::always_inline]] Pixels Blend(Pixels source, Pixels ground) const {
        if (tinted) source = lanes::Weighted(source, blueRed, greenAlpha);
        if (greyscale) source = lanes::Grey(source);
        if (additive) return lanes::Lit(source, ground);
        return lanes::AllZero(~source & kOpaque) ? source : lanes::Over(source, ground);
    }

    void BlendFew(Pixels source, Pixel* out, int count) const {
        Pixels ground{};
        for (int i = 0; i < count; ++i) ground[i] = out[i];
        ground = Blend(source, ground);
        for (int i = 0; i < count; ++i) out[i] = ground[i];
    }

    bool greyscale;
    bool additive;
    bool tinted;
    Words blueRed;
    Words greenAlpha;
};

// How much of a pixel lies on the inner side of an edge, from its centre's distance in pixels.
Floats Covered(Floats distance) {
    return lanes::Clamp(distance + 0.5f, 0, 1);
}

// The part of a quad that a round fill shows.
class Wedge {
public:
    Wedge(const Quad& quad, float pixelsPerUnit)
        : centre(quad.rect.Center()), side(quad.sweep < 0 ? -pixelsPerUnit : pixelsPerUnit) {
        const float angle = std::abs(quad.sweep) * 2 * std::numbers::pi_v<float>;
        endNormal = Vec2{-std::cos(angle) * side, std::sin(angle) * pixelsPerUnit};
        wide = std::abs(quad.sweep) > 0.5f;
    }

    Floats Coverage(Floats x, Floats y) const {
        const Floats pastStart = (x - centre.x) * side;
        const Floats beforeEnd = (x - centre.x) * endNormal.x + (y - centre.y) * endNormal.y;
        const Floats both = Covered(pastStart) + Covered(beforeEnd);
        return wide ? lanes::Clamp(both, 0, 1) : lanes::Clamp(both - 1, 0, 1);
    }

private:
    Vec2 centre;
    float side;
    Vec2 endNormal;
    bool wide;
};

const Bitmap& WhiteTexture() {
    static const Bitmap white = [] {
        Bitmap bitmap(2, 2);
        std::ranges::fill(bitmap.pixels, ~Pixel{0});
        return bitmap;
    }();
    return white;
}

TexelAxis AcrossOf(const Quad& quad, const Bitmap& texture) {
    Vec2 borders;
    if (quad.borderScale > 0) borders = {quad.sprite.Info()->slice.left, quad.sprite.Info()->slice.right};
    return {quad.rect.min.x, quad.rect.Size().x, borders * quad.borderScale,
            borders / std::max(quad.sprite.Size().x, kTiny), texture.width};
}

// Textures run from the top, so this axis takes minus y.
TexelAxis DownOf(const Quad& quad, const Bitmap& texture) {
    Vec2 borders;
    if (quad.borderScale > 0) borders = {quad.sprite.Info()->slice.top, quad.sprite.Info()->slice.bottom};
    return {-quad.rect.max.y, quad.rect.Size().y, borders * quad.borderScale,
            borders / std::max(quad.sprite.Size().y, kTiny), texture.height};
}

class QuadPainter {
public:
    QuadPainter(const PixelView& target, const Affine& canvasToPixels, const Quad& quad, const Bitmap& texture)
        : target(target),
          quad(quad),
          texture(texture),
          toPixels(canvasToPixels * quad.toCanvas),
          toQuad(toPixels.Inverse()),
          across(AcrossOf(quad, texture)),
          down(DownOf(quad, texture)),
          blender(quad) {
        const Rect clip = canvasToPixels.Bounds(quad.clip);
        columns = Span{0, target.width}.Between(clip.min.x, clip.max.x);
        rows = Span{0, target.height}.Between(clip.min.y, clip.max.y);
    }

    void Paint() {
        const bool plain = &texture == &WhiteTexture();
        const bool upright = IsUpright(toPixels) && std::abs(quad.sweep) >= 1;
        const Rect bounds = toPixels.Bounds(quad.shown);
        const float fringe = upright ? 0 : 1;
        columns = columns.Between(bounds.min.x - fringe, bounds.max.x + fringe);
        rows = rows.Between(bounds.min.y - fringe, bounds.max.y + fringe);
        if (columns.Length() == 0) return;
        if (!upright) return PaintTurned();
        if (!plain) return PaintUpright();
        for (int y = rows.begin; y < rows.end; ++y) {
            blender.Row(target.Row(y) + columns.begin, columns.Length(), [](int) { return ~Pixels{}; });
        }
    }

private:
    // Moves the picture's corner onto a pixel's, when that spares it the blur of filtering.
    static float Snap(const TexelAxis& axis, float pixelSize, float corner) {
        return axis.MatchesPixels(pixelSize) ? corner - std::round(corner) : 0;
    }

    // All rows sample the same columns, so each row mixes its two texture rows once and then picks from the result.
    void PaintUpright() const {
        static std::vector<Pixels> texelColumns;
        static std::vector<Pixel> mixed;
        const Vec2 corner = toPixels({quad.rect.min.x, quad.rect.max.y});
        const Vec2 snap{Snap(across, toQuad.xAxis.x, corner.x), Snap(down, toQuad.yAxis.y, corner.y)};
        const auto columnsAt = [&](int x) {
            return across((kPixelCentres + (static_cast<float>(x) + snap.x)) * toQuad.xAxis.x + toQuad.origin.x);
        };
        texelColumns.clear();
        for (int x = columns.begin; x < columns.end; x += lanes::kCount) texelColumns.push_back(columnsAt(x));
        const auto [first, last] =
            std::minmax({texelColumns.front()[0] / kWhole, texelColumns.back()[lanes::kCount - 1] / kWhole});
        mixed.resize(texture.width);
        // One texel to spare on either side covers rounding.
        const Span needed{std::max(static_cast<int>(first) - 1, 0),
                          std::min(static_cast<int>(last) + 3, texture.width)};

        for (int y = rows.begin; y < rows.end; ++y) {
            const Floats quadY = (kPixelCentres + (static_cast<float>(y) + snap.y)) * toQuad.yAxis.y + toQuad.origin.y;
            if (!MixRows(down(-quadY)[0], needed, mixed.data())) continue;
            blender.Row(target.Row(y) + columns.begin, columns.Length(),
                        [row = mixed.data(), at = texelColumns.data()](int i) {
                            const Pixels fixed = at[i / lanes::kCount];
                            const lanes::Pairs texels = lanes::Gather(row, fixed / kWhole);
                            return lanes::Mix(texels.left, texels.right, lanes::Spread(fixed % kWhole));
                        });
        }
    }

    // False when the result is transparent.
    bool MixRows(Pixel fixedRow, Span span, Pixel* out) const {
        const Pixel* upper = texture.Row(static_cast<int>(fixedRow / kWhole));
        const Pixel* lower = upper + texture.width;
        const Words weights = lanes::Spread(Pixels{} + fixedRow % kWhole);
        Pixels seen{};
        int x = span.begin;
        for (; x + lanes::kCount <= span.end; x += lanes::kCount) {
            const Pixels mix = lanes::Mix(lanes::Load(upper + x), lanes::Load(lower + x), weights);
            lanes::Store(out + x, mix);
            seen |= mix;
        }
        for (; x < span.end; ++x) {
            const Pixels mix = lanes::Mix(Pixels{upper[x]}, Pixels{lower[x]}, weights);
            out[x] = mix[0];
            seen |= mix;
        }
        return !lanes::AllZero(seen);
    }

    // The pixels of a row along which a value, `start` at its left end, lies between two limits.
    static Span Within(Span span, float start, float step, float low, float high) {
        if (step == 0) return start >= low && start <= high ? span : Span{};
        const auto [from, to] = std::minmax({(low - start) / step, (high - start) / step});
        return span.Between(from, to);
    }

    void PaintTurned() const {
        const Vec2 pixelSize{std::hypot(toQuad.xAxis.x, toQuad.yAxis.x), std::hypot(toQuad.xAxis.y, toQuad.yAxis.y)};
        const Vec2 perUnit{1 / pixelSize.x, 1 / pixelSize.y};
        const Rect shown = quad.shown;
        const Rect touched{shown.min - pixelSize / 2, shown.max + pixelSize / 2};
        const Wedge wedge(quad, perUnit.x);
        const bool round = std::abs(quad.sweep) < 1;

        for (int row = rows.begin; row < rows.end; ++row) {
            const Vec2 start = toQuad({0, static_cast<float>(row) + 0.5f});
            const Vec2 step = toQuad.xAxis;
            Span span = Within(columns, start.x, step.x, touched.min.x, touched.max.x);
            span = Within(span, start.y, step.y, touched.min.y, touched.max.y);
            blender.Row(target.Row(row) + span.begin, span.Length(), [&](int i) {
                const Floats column = kPixelCentres + static_cast<float>(span.begin + i);
                const Floats x = column * step.x + start.x;
                const Floats y = column * step.y + start.y;
                const Pixels sampled = Sample(across(x), down(-y));
                if (lanes::AllZero(sampled)) return sampled;
                Floats coverage = Covered(lanes::Min(x - shown.min.x, shown.max.x - x) * perUnit.x) *
                                  Covered(lanes::Min(y - shown.min.y, shown.max.y - y) * perUnit.y);
                if (round) coverage *= wedge.Coverage(x, y);
                const Words weights = lanes::Spread(lanes::ToFixed(coverage));
                return lanes::Weighted(sampled, weights, weights);
            });
        }
    }

    [[gnu::always_inline]] Pixels Sample(Pixels fixedX, Pixels fixedY) const {
        const Pixels offsets = fixedY / kWhole * static_cast<Pixel>(texture.width) + fixedX / kWhole;
        const lanes::Pairs upper = lanes::Gather(texture.Row(0), offsets);
        const lanes::Pairs lower = lanes::Gather(texture.Row(1), offsets);
        if (lanes::AllZero(upper.left | upper.right | lower.left | lower.right)) return Pixels{};
        const Words right = lanes::Spread(fixedX % kWhole);
        return lanes::Mix(lanes::Mix(upper.left, upper.right, right), lanes::Mix(lower.left, lower.right, right),
                          lanes::Spread(fixedY % kWhole));
    }

    const PixelView& target;
    const Quad& quad;
    const Bitmap& texture;
    Affine toPixels;
    Affine toQuad;
    TexelAxis across;
    TexelAxis down;
    Blender blender;
    Span columns;
    Span rows;
};

}  // namespace

void Rasterise(const PixelView& target, const Affine& canvasToPixels, const Quad& quad, const Bitmap* texture) {
    QuadPainter(target, canvasToPixels, quad, texture ? *texture : WhiteTexture()).Paint();
}

bool IsUpright(const Affine& map) {
    constexpr float kSlack = 1e-5f;
    return std::abs(map.xAxis.y) < kSlack * std::abs(map.xAxis.x) &&
           std::abs(map.yAxis.x) < kSlack * std::abs(map.yAxis.y);
}
