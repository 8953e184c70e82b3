#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/core/Console.h"
#include "engine/graphics/Bands.h"
#include "engine/graphics/Rasteriser.h"

namespace {

constexpr Pixel kBackdrop = 0xff14101a;
constexpr int kMostThreads = 4;
// The share of a paced frame's time that its painting may take on one thread.
constexpr double kShareOnOneThread = 0.5;
// What each frame counts for against those before it, when the cost of a pixel is worked out.
constexpr double kFrameWeight = 1.0 / 8;

// How much larger than its own size the sprite is on the canvas. Along a sliced axis the detail is in the borders.
Vec2 SpriteZoom(const Quad& quad, Vec2 quadZoom) {
    const SpriteInfo& sprite = *quad.sprite.Info();
    const auto along = [&](float borders, float drawn, float own) {
        return borders > 0 && quad.borderScale > 0 ? quad.borderScale : drawn / own;
    };
    return quadZoom * Vec2{along(sprite.slice.left + sprite.slice.right, quad.rect.Size().x, sprite.size.x),
                           along(sprite.slice.top + sprite.slice.bottom, quad.rect.Size().y, sprite.size.y)};
}

}  // namespace

int HeightFor(int width) {
    return static_cast<int>(std::lround(static_cast<float>(width) * kCanvasSize.y / kCanvasSize.x));
}

Affine CanvasToPixels(int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const float scale = std::min(size.x / kCanvasSize.x, size.y / kCanvasSize.y);
    return {{scale, 0}, {0, -scale}, size / 2};
}

int Renderer::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMostThreads);
}

Renderer::Renderer(int threads) : pool(std::max(threads, 1)) {}

const std::vector<PixelArea>& Renderer::Draw(const DrawList& list, const PixelView& target) {
    if (target.width <= 0 || target.height <= 0) return nothing;
    // The last frame's quads were resolved for a target of that size, and its solid parts hold only for the same.
    const bool sameSize = target.width == lastTarget.width && target.height == lastTarget.height;
    if (!(target == lastTarget)) damage.Invalidate();
    lastTarget = target;
    const Affine toPixels = CanvasToPixels(target.width, target.height);
    textures.BeginFrame(toPixels.xAxis.x);
    before = sameSize ? damage.Last() : std::span<const ResolvedQuad>{};
    Resolve(list, target, toPixels);
    // The comparison replaces them.
    before = {};
    // A dropped texture's address may come back for another; a whole frame leaves nothing that relies on it.
    if (textures.Evictions() != std::exchange(evictions, textures.Evictions())) damage.Invalidate();

    const std::vector<PixelArea>& areas = damage.Compare(quads, target.width, target.height);
    if (underlay.width != target.width || underlay.height != target.height) underlay = {};
    if (underlay.pixels.empty() && damage.Saves()) underlay = Bitmap(target.width, target.height);
    // Any frame may be shared out until a pixel's cost is known.
    const double oneThreadUpTo =
        period > 0 && recentSeconds > 0 ? std::min(period * kShareOnOneThread * recentWork / recentSeconds, 1e15) : 0;
    try {
        const BandsPainted painted = PaintInBands(target, toPixels, quads, areas, damage.Plans(), underlay.View(),
                                                  kBackdrop, pool, static_cast<std::int64_t>(oneThreadUpTo));
        if (painted.work > 0) {
            recentSeconds += (painted.seconds - recentSeconds) * kFrameWeight;
            recentWork += (static_cast<double>(painted.work) - recentWork) * kFrameWeight;
        }
    } catch (...) {
        damage.Invalidate();
        throw;
    }
    return areas;
}

void Renderer::Resolve(const DrawList& list, const PixelView& target, const Affine& toPixels) {
    quads.clear();
    nextBefore = 0;
    for (const Quad& quad : list.Quads()) Console::Guarded([&] { ResolveQuad(quad, target, toPixels); });
}

void Renderer::ResolveQuad(Quad quad, const PixelView& target, const Affine& toPixels) {
    const Vec2 zoom{quad.toCanvas.xAxis.Length(), quad.toCanvas.yAxis.Length()};
    Texture texture;
    if (quad.text) {
        const bool square = IsUpright(quad.toCanvas) && zoom.x == zoom.y;
        texture = textures.ForText(*quad.text, std::max(zoom.x, zoom.y), square);
        quad.rect = quad.shown = texture.rect;
    } else if (quad.sprite) {
        texture = textures.ForSprite(*quad.sprite.Info(), SpriteZoom(quad, zoom));
        if (!texture.bitmap) return;
    }
    const PixelArea area = Footprint(target.width, target.height, toPixels, quad);
    if (area.Empty()) return;
    ResolvedQuad& resolved = quads.emplace_back(ResolvedQuad{
        .quad = quad, .texture = texture.bitmap, .shape = texture.shape, .textureId = texture.id, .area = area});
    const ResolvedQuad* same = Before(resolved);
    resolved.solid = same ? same->solid : SolidPart(target.width, target.height, toPixels, resolved);
}

// Any alike quad will do: SolidPart reads nothing that DrawnAlike leaves out, and a texture's id is never given to
// another, so on a target of the same size it has the same solid part. It is looked for near the place where the last
// frame has come to, first ahead (a quad was removed) and then behind (one was added); a quad that is not found takes
// the place of one that changed.
const ResolvedQuad* Renderer::Before(const ResolvedQuad& quad) {
    constexpr std::size_t kReach = 8;
    const std::size_t from = nextBefore;
    for (std::size_t i = from; i < std::min(before.size(), from + kReach); ++i) {
        if (DrawnAlike(before[i], quad)) {
            nextBefore = i + 1;
            return &before[i];
        }
    }
    for (std::size_t i = std::min(from, before.size()); i > from - std::min(from, kReach); --i) {
        if (DrawnAlike(before[i - 1], quad)) {
            nextBefore = i;
            return &before[i - 1];
        }
    }
    ++nextBefore;
    return nullptr;
}
