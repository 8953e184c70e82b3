#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DamageTracker.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/ThreadPool.h"

// Where the canvas lies in a target of that many pixels: as large as fits, in the middle. y points down in the target.
Affine CanvasToPixels(int width, int height);
// The height in pixels of a target that is `width` wide and that the canvas fills.
int HeightFor(int width);

// Turns draw lists into pixels. It keeps textures from frame to frame, so use one renderer for one target.
//
// It redraws only what changed since its last frame (see DamageTracker), from what lies under it, on a few threads, and
// what it draws is the same, pixel for pixel, as a whole redraw on one thread. Textures and texts are found on the
// calling thread, before any other starts.
class Renderer {
public:
    // The threads that rasterise by default: at most four, and one core is left for the rest of the program.
    static int DefaultThreads();

    // `threads` rasterise, the caller's included.
    explicit Renderer(int threads = DefaultThreads());

    // Covers the whole target, where the canvas leaves it free with a dark backdrop, and gives the areas that it drew.
    // Only what changed is drawn, so the target must still hold the last frame, unless it is another one: other pixels,
    // size or stride. The first frame and one after Invalidate or after a texture was dropped are drawn whole.
    const std::vector<PixelArea>& Draw(const DrawList& list, const PixelView& target);
    // Frames are due every `seconds`, or 0 for no cap. With a cap a frame is painted on the calling thread alone while
    // its processor time is likely under half the period: the other threads, woken for little, would cost more than
    // they save.
    void PaceFrames(double seconds) { period = seconds; }
    // The next frame is drawn whole, for a target whose pixels were lost or changed by someone else.
    void Invalidate() { damage.Invalidate(); }

    std::size_t TextureBytes() const { return textures.Bytes(); }
    // What is kept under the changing quads: nothing, or one target's worth of pixels.
    std::size_t UnderlayBytes() const { return underlay.pixels.size() * sizeof(Pixel); }
    int Threads() const { return pool.Threads(); }

private:
    void Resolve(const DrawList& list, const PixelView& target, const Affine& toPixels);
    void ResolveQuad(Quad quad, const PixelView& target, const Affine& toPixels);
    // The last frame's quad that is drawn alike, if it lies near where this frame has come to.
    const ResolvedQuad* Before(const ResolvedQuad& quad);

    TextureCache textures;
    DamageTracker damage;
    ThreadPool pool;
    std::vector<ResolvedQuad> quads;
    // The last frame's, whose solid parts this one's alike quads take over rather than work out again; empty when the
    // target's size changed.
    std::span<const ResolvedQuad> before;
    std::size_t nextBefore = 0;
    // What lies under the changing quads, kept for the next frame (see DamageTracker); made when first needed.
    Bitmap underlay;
    PixelView lastTarget;
    std::uint64_t evictions = 0;
    double period = 0;
    // The processor time that painting took of late, summed over its bands, and its work (see BandsPainted): the older
    // a frame, the less it counts.
    double recentSeconds = 0;
    double recentWork = 0;
    std::vector<PixelArea> nothing;
};
