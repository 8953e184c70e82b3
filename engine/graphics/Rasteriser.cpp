#include "engine/graphics/Rasteriser.h"

// Eight or sixteen pixels at a time pass in registers that only the wide code has, and none of it is called from
// elsewhere: how other code would pass them does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "engine/graphics/LaneWidth.h"
#include "engine/graphics/PixelLanes.h"

namespace {

using lanes::Floats;
using lanes::Pixels;
using lanes::Words;

template <int N>
using PixelsOf = typename lanes::Width<N>::Pixels;
template <int N>
using FloatsOf = typename lanes::Width<N>::Floats;

// The centres of the pixels of a group, from its left edge.
template <int N>
constexpr FloatsOf<N> PixelCentres() {
    if constexpr (N == 4) {
        return FloatsOf<N>{0.5f, 1.5f, 2.5f, 3.5f};
    } else if constexpr (N == 8) {
        return FloatsOf<N>{0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
    } else {
        return FloatsOf<N>{0.5f, 1.5f, 2.5f,  3.5f,  4.5f,  5.5f,  6.5f,  7.5f,
                           8.5f, 9.5f, 10.5f, 11.5f, 12.5f, 13.5f, 14.5f, 15.5f};
    }
}

constexpr Floats kPixelCentres = PixelCentres<lanes::kCount>();
constexpr float kTiny = 1e-3f;
// Where two borders meet, the texture's middle is crossed within this many units.
constexpr float kLeastMiddle = 0.01f;

// Whole pixels from `begin` up to but not including `end`.
struct Span {
    int begin;
    int end;

    int Length() const { return end - begin; }
    // Those of them from `low` up to but not including `high`.
    Span Inside(int low, int high) const {
        const int from = std::max(begin, low);
        return {from, std::max(from, std::min(end, high))};
    }
    // Those of them whose centres lie between two positions.
    Span Between(float low, float high) const {
        // Edges that should meet differ by rounding, and must not fall on either side of a pixel's centre.
        constexpr float kCentre = 0.5f + 1.0f / 97;
        const auto edge = [this](float position) {
            // Kept within the span, where a NaN gives its beginning; compared rather than through fmax and fmin,
            // which are calls, for the same values.
            const float at = position - kCentre;
            const float from = at >= static_cast<float>(begin) ? at : static_cast<float>(begin);
            return static_cast<int>(std::ceil(from <= static_cast<float>(end) ? from : static_cast<float>(end)));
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
    template <class F>
    lanes::PixelsLike<F> operator()(F position) const {
        const F along = position - start;
        const F inMiddle = lanes::Clamp(along, middleStart, middleEnd) - middleStart;
        return lanes::ToFixed(lanes::Clamp((along - inMiddle) * borderSlope + inMiddle * middleSlope - 0.5f, 0, last));
    }

    // Whether texels (those of the borders, if there are any) are as large as pixels of that size.
    bool MatchesPixels(float pixelSize) const { return std::abs(std::abs(borderSlope * pixelSize) - 1) < kTiny; }
    // Whether the texel never goes back as the position goes on: every step of the mapping keeps the order, even
    // rounded, unless the borders are wider than the sprite.
    bool Monotonic() const { return borderSlope >= 0 && middleSlope >= 0; }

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
        blueRed = Pixels(lanes::AsWeights(lanes::BlueRed(tint)))[0];
        greenAlpha = Pixels(lanes::AsWeights(lanes::GreenAlpha(tint)))[0];
    }

    // `sample(i)` gives the N pixels from the i-th on. The first `skip` of them, fewer than N, are left as they are.
    template <int N>
    void Row(Pixel* out, int count, auto sample, int skip = 0) const {
        using P = PixelsOf<N>;
        for (int i = 0; i < count; i += N) {
            const P source = sample(i);
            if (lanes::AllZero(source)) continue;
            const int from = i == 0 ? skip : 0;
            if (from == 0 && i + N <= count) {
                lanes::Store(out + i, Blend(source, lanes::Load<P>(out + i)));
            } else {
                BlendFew(source, out + i, from, std::min(count - i, N));
            }
        }
    }

private:
    template <class P>
    [[gnu::always_inline]] P Blend(P source, P ground) const {
        if (tinted) {
            using Words = lanes::WordsLike<P>;
            source = lanes::Weighted(source, Words(P{} + blueRed), Words(P{} + greenAlpha));
        }
        if (greyscale) source = lanes::Grey(source);
        if (additive) return lanes::Lit(source, ground);
        return lanes::AllZero(~source & kOpaque) ? source : lanes::Over(source, ground);
    }

    // Each lane is blended by itself, so those left out change nothing in the others.
    template <class P>
    void BlendFew(P source, Pixel* out, int from, int to) const {
        lanes::StoreSome(out, Blend(source, lanes::LoadSome<P>(out, from, to)), from, to);
    }

    bool greyscale;
    bool additive;
    bool tinted;
    // The weights of the tint's blue and red, and of its green and alpha, in the two halves of one pixel's lane.
    Pixel blueRed;
    Pixel greenAlpha;
};

// How much of a pixel lies on the inner side of an edge, from its centre's distance in pixels.
template <class F>
F Covered(F distance) {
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

    template <class F>
    F Coverage(F x, F y) const {
        const F pastStart = (x - centre.x) * side;
        const F beforeEnd = (x - centre.x) * endNormal.x + (y - centre.y) * endNormal.y;
        const F both = Covered(pastStart) + Covered(beforeEnd);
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

const TextureShape& WhiteShape() {
    static const TextureShape shape = TextureShape::Of(WhiteTexture());
    return shape;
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

// Whether a quad is drawn as an upright rectangle, without smoothed edges.
bool DrawnUpright(const Affine& toPixels, const Quad& quad) {
    return IsUpright(toPixels) && std::abs(quad.sweep) >= 1;
}

// The pixels that a quad may touch.
struct Spans {
    Span columns;
    Span rows;
};

Spans SpansOf(int width, int height, const Affine& canvasToPixels, const Quad& quad) {
    const Affine toPixels = canvasToPixels * quad.toCanvas;
    const Rect clip = canvasToPixels.Bounds(quad.clip);
    const Rect bounds = toPixels.Bounds(quad.shown);
    const float fringe = DrawnUpright(toPixels, quad) ? 0 : 1;
    return {Span{0, width}.Between(clip.min.x, clip.max.x).Between(bounds.min.x - fringe, bounds.max.x + fringe),
            Span{0, height}.Between(clip.min.y, clip.max.y).Between(bounds.min.y - fringe, bounds.max.y + fringe)};
}

// Each pixel's value is worked out from its own position alone, never from where the drawn part begins, so that the
// area to draw cannot change it. Only PaintUpright works on groups of four columns, and it keeps them where they fall
// for the whole quad, from the left of its footprint.
class QuadPainter {
public:
    QuadPainter(const PixelView& target, const Affine& canvasToPixels, const Quad& quad, const Bitmap& texture,
                const TextureShape& shape, const PixelArea& footprint, const PixelArea& area)
        : target(target),
          quad(quad),
          texture(texture),
          shape(shape),
          toPixels(canvasToPixels * quad.toCanvas),
          toQuad(toPixels.Inverse()),
          across(AcrossOf(quad, texture)),
          down(DownOf(quad, texture)),
          blender(quad),
          whole{{footprint.left, footprint.right}, {footprint.top, footprint.bottom}},
          columns(whole.columns.Inside(area.left, area.right)),
          rows(whole.rows.Inside(area.top, area.bottom)) {
        const Vec2 corner = toPixels({quad.rect.min.x, quad.rect.max.y});
        snap = {Snap(across, toQuad.xAxis.x, corner.x), Snap(down, toQuad.yAxis.y, corner.y)};
    }

    void Paint() const {
        if (columns.Length() == 0 || rows.Length() == 0) return;
#if defined(__x86_64__)
        if (lanes::Lanes() == 16) return PaintSixteen(*this);
        if (lanes::Lanes() == 8) return PaintEight(*this);
#endif
        PaintWith<lanes::kCount>();
    }

    // N pixels at a time.
    template <int N>
    void PaintWith() const {
        if (!DrawnUpright(toPixels, quad)) return PaintTurned<N>();
        if (!shape.uniform) return PaintUpright<N>();
        // Filtering mixes equal texels into the same value again.
        const PixelsOf<N> source = PixelsOf<N>{} + texture.pixels.front();
        for (int y = rows.begin; y < rows.end; ++y) {
            blender.Row<N>(target.Row(y) + columns.begin, columns.Length(), [source](int) { return source; });
        }
    }

    PixelArea Solid() const {
        const PixelArea& opaqueTexels = shape.opaque;
        if (quad.additive || ToPixel(quad.color) >> 24 != 0xff || !DrawnUpright(toPixels, quad)) return {};
        if (opaqueTexels.Empty()) return {};
        if (shape.uniform) return {whole.columns.begin, whole.rows.begin, whole.columns.end, whole.rows.end};
        if (!across.Monotonic() || !down.Monotonic()) return {};
        // A pixel mixes two texels each way.
        const auto texelColumn = [this](int x) {
            const int group = x - (x - whole.columns.begin) % lanes::kCount;
            return static_cast<int>(ColumnsAt(group)[x - group] / kWhole);
        };
        const auto texelRow = [this](int y) { return static_cast<int>(RowAt(y) / kWhole); };
        const Span solidColumns = Sampling(whole.columns, texelColumn, opaqueTexels.left + 1, opaqueTexels.right - 3);
        const Span solidRows = Sampling(whole.rows, texelRow, opaqueTexels.top + 1, opaqueTexels.bottom - 3);
        return {solidColumns.begin, solidRows.begin, solidColumns.end, solidRows.end};
    }

private:
    // Moves the picture's corner onto a pixel's, when that spares it the blur of filtering.
    static float Snap(const TexelAxis& axis, float pixelSize, float corner) {
        return axis.MatchesPixels(pixelSize) ? corner - std::round(corner) : 0;
    }

    // In 256ths of a texel, for the four pixels of the row from x on.
    Pixels ColumnsAt(int x) const {
        return across((kPixelCentres + (static_cast<float>(x) + snap.x)) * toQuad.xAxis.x + toQuad.origin.x);
    }

    Pixel RowAt(int y) const {
        const Floats quadY = (kPixelCentres + (static_cast<float>(y) + snap.y)) * toQuad.yAxis.y + toQuad.origin.y;
        return down(-quadY)[0];
    }

    // The pixels of the span whose texel lies from `low` to `high`, given that the texel never goes back along the
    // span. The margin around the limits is far more than rounding could move a texel the other way.
    static Span Sampling(Span span, auto texelAt, int low, int high) {
        if (span.Length() == 0 || low > high) return {};
        const bool rising = texelAt(span.begin) <= texelAt(span.end - 1);
        // The first pixel from which on `past(texel)` holds.
        const auto firstWhere = [&](auto past) {
            int from = span.begin;
            int to = span.end;
            while (from < to) {
                const int middle = from + (to - from) / 2;
                past(texelAt(middle)) ? to = middle : from = middle + 1;
            }
            return from;
        };
        const int begin = firstWhere([&](int texel) { return rising ? texel >= low : texel <= high; });
        const int end = firstWhere([&](int texel) { return rising ? texel > high : texel < low; });
        return {begin, std::max(begin, end)};
    }

#if defined(__x86_64__)
    // Eight or sixteen at a time, compiled for the processors that have the registers for them. Everything that they
    // call is compiled into them, so for those processors too.
    [[gnu::target("avx2"), gnu::flatten]] static void PaintEight(const QuadPainter& painter) {
        painter.PaintWith<8>();
    }

    [[gnu::target("avx512f,avx512bw"), gnu::flatten]] static void PaintSixteen(const QuadPainter& painter) {
        painter.PaintWith<16>();
    }
#endif

    // All rows sample the same columns, so each row mixes its two texture rows once and then picks from the result.
    template <int N>
    void PaintUpright() const {
        // Each thread has its own.
        thread_local std::vector<Pixels> texelColumns;
        thread_local std::vector<Pixel> mixed;
        // The groups start where they would for the whole quad.
        const int skip = (columns.begin - whole.columns.begin) % lanes::kCount;
        const int start = columns.begin - skip;
        texelColumns.clear();
        for (int x = start; x < columns.end; x += lanes::kCount) texelColumns.push_back(ColumnsAt(x));
        const auto [first, last] =
            std::minmax({texelColumns.front()[0] / kWhole, texelColumns.back()[lanes::kCount - 1] / kWhole});
        // Wider lanes read up to three groups past the end: those of the first texel, whose pixels are never stored.
        texelColumns.resize(texelColumns.size() + 3);
        mixed.resize(texture.width);
        // One texel to spare on either side covers rounding.
        const Span needed{std::max(static_cast<int>(first) - 1, 0),
                          std::min(static_cast<int>(last) + 3, texture.width)};
        const InkedColumns inked(shape.margins ? columns : Span{}, [&](int x) {
            return static_cast<int>(texelColumns[(x - start) / lanes::kCount][(x - start) % lanes::kCount] / kWhole);
        });

        for (int y = rows.begin; y < rows.end; ++y) {
            const Pixel fixedRow = RowAt(y);
            const auto upper = static_cast<int>(fixedRow / kWhole);
            Span drawn = columns;
            Span toMix = needed;
            // A pixel whose four texels are blank comes out blank, and blank changes nothing: only the texels with
            // ink, and one beside them, need mixing, and only the pixels that take any of them need drawing.
            if (inked.Known()) {
                const TextureShape::Ink& above = shape.ink[upper];
                const TextureShape::Ink& below = shape.ink[upper + 1];
                const int begin = std::min(above.begin, below.begin);
                const int end = std::max(above.end, below.end);
                if (begin >= end) continue;
                drawn = inked.Taking(begin - 1, end - 1);
                toMix = needed.Inside(begin - 2, end + 2);
            }
            if (drawn.Length() == 0 || !MixRows<N>(fixedRow, toMix, mixed.data())) continue;
            const int drawnSkip = (drawn.begin - whole.columns.begin) % lanes::kCount;
            const int drawnStart = drawn.begin - drawnSkip;
            blender.Row<N>(
                target.Row(y) + drawnStart, drawn.end - drawnStart,
                [row = mixed.data(), at = texelColumns.data() + (drawnStart - start) / lanes::kCount](int i) {
                    PixelsOf<N> fixed;
                    std::memcpy(&fixed, at + i / lanes::kCount, sizeof fixed);
                    const auto texels = lanes::Gather(row, fixed / kWhole);
                    return lanes::Mix(texels.left, texels.right, lanes::Spread(fixed % kWhole));
                },
                drawnSkip);
        }
    }

    // Which of the columns take a texel, when the texel never goes back along them.
    class InkedColumns {
    public:
        // Unknown for no columns.
        InkedColumns(Span columns, auto texelAt) : columns(columns) {
            thread_local std::vector<int> firsts;
            reached = &firsts;
            if (columns.Length() == 0) return;
            const int from = texelAt(columns.begin);
            const int to = texelAt(columns.end - 1);
            rising = from <= to;
            lowest = std::min(from, to);
            highest = std::max(from, to);
            firsts.assign(highest - lowest + 1, columns.end);
            int next = from;
            for (int x = columns.begin; x < columns.end; ++x) {
                const int texel = texelAt(x);
                // Going back or beyond the ends, it would leave the list wrong.
                if (texel < lowest || texel > highest || (rising ? texel < next - 1 : texel > next + 1)) return;
                for (; rising ? next <= texel : next >= texel; next += rising ? 1 : -1) firsts[next - lowest] = x;
            }
            known = true;
        }

        bool Known() const { return known; }
        // The columns whose texel lies from `low` to `high`.
        Span Taking(int low, int high) const {
            const int begin = rising ? FirstWith(low) : FirstWith(high);
            const int end = rising ? FirstWith(high + 1) : FirstWith(low - 1);
            return {begin, std::max(begin, end)};
        }

    private:
        // The first column whose texel has come to that one, going the way that the texels go.
        int FirstWith(int texel) const {
            if (rising ? texel <= lowest : texel >= highest) return columns.begin;
            if (rising ? texel > highest : texel < lowest) return columns.end;
            return (*reached)[texel - lowest];
        }

        Span columns;
        std::vector<int>* reached;
        bool rising = true;
        bool known = false;
        int lowest = 0;
        int highest = 0;
    };

    // False when the result is transparent.
    template <int N>
    bool MixRows(Pixel fixedRow, Span span, Pixel* out) const {
        using P = PixelsOf<N>;
        const Pixel* upper = texture.Row(static_cast<int>(fixedRow / kWhole));
        const Pixel* lower = upper + texture.width;
        const auto weights = lanes::Spread(P{} + fixedRow % kWhole);
        P seen{};
        int x = span.begin;
        for (; x + N <= span.end; x += N) {
            const P mix = lanes::Mix(lanes::Load<P>(upper + x), lanes::Load<P>(lower + x), weights);
            lanes::Store(out + x, mix);
            seen |= mix;
        }
        if (x < span.end) {
            const int rest = span.end - x;
            const P mix =
                lanes::Mix(lanes::LoadSome<P>(upper + x, 0, rest), lanes::LoadSome<P>(lower + x, 0, rest), weights);
            lanes::StoreSome(out + x, mix, 0, rest);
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

    template <int N>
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
            blender.Row<N>(target.Row(row) + span.begin, span.Length(), [&](int i) {
                // Whole numbers and halves, so exact at any width.
                const FloatsOf<N> column = PixelCentres<N>() + static_cast<float>(span.begin + i);
                const FloatsOf<N> x = column * step.x + start.x;
                const FloatsOf<N> y = column * step.y + start.y;
                const PixelsOf<N> sampled = Sample(across(x), down(-y));
                if (lanes::AllZero(sampled)) return sampled;
                FloatsOf<N> coverage = Covered(lanes::Min(x - shown.min.x, shown.max.x - x) * perUnit.x) *
                                       Covered(lanes::Min(y - shown.min.y, shown.max.y - y) * perUnit.y);
                if (round) coverage *= wedge.Coverage(x, y);
                const auto weights = lanes::Spread(lanes::ToFixed(coverage));
                return lanes::Weighted(sampled, weights, weights);
            });
        }
    }

    template <class P>
    [[gnu::always_inline]] P Sample(P fixedX, P fixedY) const {
        const P offsets = fixedY / kWhole * static_cast<Pixel>(texture.width) + fixedX / kWhole;
        const auto upper = lanes::Gather(texture.Row(0), offsets);
        const auto lower = lanes::Gather(texture.Row(1), offsets);
        if (lanes::AllZero(upper.left | upper.right | lower.left | lower.right)) return P{};
        const auto right = lanes::Spread(fixedX % kWhole);
        return lanes::Mix(lanes::Mix(upper.left, upper.right, right), lanes::Mix(lower.left, lower.right, right),
                          lanes::Spread(fixedY % kWhole));
    }

    const PixelView& target;
    const Quad& quad;
    const Bitmap& texture;
    const TextureShape& shape;
    Affine toPixels;
    Affine toQuad;
    TexelAxis across;
    TexelAxis down;
    Blender blender;
    // What the whole quad covers, and the part of it to draw.
    Spans whole;
    Span columns;
    Span rows;
    Vec2 snap;
};

}  // namespace

void Rasterise(const PixelView& target, const Affine& canvasToPixels, const ResolvedQuad& quad, const PixelArea& area) {
    const Bitmap& texture = quad.texture ? *quad.texture : WhiteTexture();
    const TextureShape& shape = quad.texture ? *quad.shape : WhiteShape();
    QuadPainter(target, canvasToPixels, quad.quad, texture, shape, quad.area, area).Paint();
}

// Opaque texels stay opaque through filtering and an opaque tint, and an opaque pixel is laid over the ground as it is.
// An upright quad sets every pixel of its footprint.
PixelArea SolidPart(int width, int height, const Affine& canvasToPixels, const ResolvedQuad& quad) {
    const Bitmap& texture = quad.texture ? *quad.texture : WhiteTexture();
    const TextureShape& shape = quad.texture ? *quad.shape : WhiteShape();
    // Most quads are plainly not solid, and need no painter to tell: QuadPainter::Solid asks the same first.
    if (quad.quad.additive || ToPixel(quad.quad.color) >> 24 != 0xff || shape.opaque.Empty()) return {};
    if (!DrawnUpright(canvasToPixels * quad.quad.toCanvas, quad.quad)) return {};
    if (shape.uniform) return quad.area;
    const PixelView size{nullptr, width, height, width};
    return QuadPainter(size, canvasToPixels, quad.quad, texture, shape, quad.area, size.Whole()).Solid();
}

TextureShape TextureShape::Of(const Bitmap& texture) {
    TextureShape shape;
    const auto opaque = [&](int x, int y) { return texture.At(x, y) >> 24 == 0xff; };
    const int middle = texture.width / 2;
    if (texture.width > 0 && texture.height > 0 && opaque(middle, texture.height / 2)) {
        PixelArea& area = shape.opaque;
        area = {0, texture.height / 2, texture.width, texture.height / 2 + 1};
        while (area.top > 0 && opaque(middle, area.top - 1)) --area.top;
        while (area.bottom < texture.height && opaque(middle, area.bottom)) ++area.bottom;
        for (int y = area.top; y < area.bottom; ++y) {
            int left = middle;
            while (left > area.left && opaque(left - 1, y)) --left;
            int right = middle + 1;
            while (right < area.right && opaque(right, y)) ++right;
            area.left = left;
            area.right = right;
        }
    }
    shape.uniform = std::ranges::adjacent_find(texture.pixels, std::ranges::not_equal_to{}) == texture.pixels.end();
    shape.ink.resize(texture.height);
    for (int y = 0; y < texture.height; ++y) {
        const Pixel* row = texture.Row(y);
        int begin = 0;
        int end = texture.width;
        while (begin < end && row[begin] == 0) ++begin;
        while (end > begin && row[end - 1] == 0) --end;
        // A blank row gives way to any other.
        shape.ink[y] = begin < end ? Ink{begin, end} : Ink{texture.width, 0};
        shape.margins = shape.margins || begin > 0 || end < texture.width;
    }
    return shape;
}

namespace lanes {

int WidestLanes() {
#if defined(__x86_64__)
    // It may be asked before the constructors have run that learn what the processor has.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return 16;
    if (__builtin_cpu_supports("avx2")) return 8;
#endif
    return kCount;
}

namespace {

std::atomic<int> lanes{WidestLanes()};

}  // namespace

int Lanes() {
    return lanes.load(std::memory_order_relaxed);
}

void UseLanes(int count) {
    lanes.store(std::min(count, WidestLanes()), std::memory_order_relaxed);
}

}  // namespace lanes

PixelArea Footprint(int width, int height, const Affine& canvasToPixels, const Quad& quad) {
    const Spans spans = SpansOf(width, height, canvasToPixels, quad);
    return {spans.columns.begin, spans.rows.begin, spans.columns.end, spans.rows.end};
}

bool IsUpright(const Affine& map) {
    constexpr float kSlack = 1e-5f;
    return std::abs(map.xAxis.y) < kSlack * std::abs(map.xAxis.x) &&
           std::abs(map.yAxis.x) < kSlack * std::abs(map.yAxis.y);
}
