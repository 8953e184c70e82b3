#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/graphics/Bands.h"
#include "engine/graphics/LaneWidth.h"
#include "engine/graphics/ThreadPool.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 1170;
constexpr Pixel kBackdrop = 0xff14101a;
// The canvas on a target of 540 x 1170, as the renderer places it.
constexpr Affine kCanvasToPixels{{0.5f, 0}, {0, -0.5f}, {kWidth / 2.0f, kHeight / 2.0f}};

TEST(ThreadPool, RunsEachPartOnceAndWaitsForAll) {
    ThreadPool pool(4);
    EXPECT_EQ(pool.Threads(), 4);
    for (int job = 0; job < 200; ++job) {
        const int parts = job % 9;
        std::vector<std::atomic<int>> runs(parts);
        std::set<std::thread::id> threads;
        std::mutex lock;
        pool.Run(parts, [&](int part) {
            runs[part].fetch_add(1);
            const std::scoped_lock held(lock);
            threads.insert(std::this_thread::get_id());
        });
        for (const std::atomic<int>& run : runs) ASSERT_EQ(run.load(), 1);
        ASSERT_LE(threads.size(), 4u);
    }
}

TEST(ThreadPool, WithOneThreadItWorksOnTheCallersAlone) {
    ThreadPool pool(1);
    std::set<std::thread::id> threads;
    pool.Run(5, [&](int) { threads.insert(std::this_thread::get_id()); });
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
}

TEST(ThreadPool, APartsExceptionReachesTheCallerOnceAllHaveFinished) {
    ThreadPool pool(3);
    std::atomic<int> finished = 0;
    EXPECT_THROW(pool.Run(6,
                          [&](int part) {
                              if (part == 2) throw std::runtime_error("broken");
                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                              ++finished;
                          }),
                 std::runtime_error);
    EXPECT_EQ(finished, 5);
    // And it goes on working.
    pool.Run(3, [&](int) { ++finished; });
    EXPECT_EQ(finished, 8);
}

// A picture with detail everywhere, so that filtering shows any difference: opaque, or with blank margins and a third
// of the texels in between transparent.
Bitmap Noise(int width, int height, bool opaque, RandomGenerator& random) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const int margin = opaque ? 0 : static_cast<int>(random.Next() % (width / 2 + 1));
        for (int x = margin; x < width - margin; ++x) {
            const Pixel alpha = opaque ? 0xff : random.Next() % 3 == 0 ? 0 : 0x40 + random.Next() % 0xc0;
            const auto channel = [&] { return static_cast<Pixel>(random.Next() % (alpha + 1)); };
            bitmap.Row(y)[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    return bitmap;
}

struct Texture {
    Bitmap bitmap;
    TextureShape shape;
};

// Quads of every kind that the rasteriser tells apart: plain, upright, turned, round fills, tinted, additive, grey,
// clipped, and at fractions of pixels.
std::vector<ResolvedQuad> Scene(const std::vector<Texture>& textures, RandomGenerator& random) {
    const auto between = [&](float low, float high) { return random.Range(low, high); };
    std::vector<ResolvedQuad> quads;
    for (int i = 0; i < 60; ++i) {
        Quad quad;
        const float degrees = i % 3 == 0 ? between(-60, 60) : 0;
        quad.toCanvas =
            Affine::From({between(-500, 500), between(-1100, 1100)}, degrees, Vec2{1, 1} * between(0.3f, 2.5f));
        const Vec2 half{between(10, 300), between(10, 300)};
        quad.rect = quad.shown = {-half, half};
        if (i % 5 == 0) quad.shown.max.x = between(-half.x, half.x);
        quad.color = i % 4 == 0 ? Color{between(0, 1), between(0, 1), between(0, 1), between(0.1f, 1)} : Color{};
        if (i % 8 == 4) quad.color.a = 1;
        if (i % 7 == 0) quad.sweep = between(-1, 1);
        quad.additive = i % 6 == 1;
        quad.greyscale = i % 8 == 3;
        quad.clip =
            i % 4 == 2 ? Rect{{between(-540, 0), between(-1170, 0)}, {between(0, 540), between(0, 1170)}} : kCanvasRect;
        const Texture* texture = i % 9 == 0 ? nullptr : &textures[i % textures.size()];
        ResolvedQuad resolved{.quad = quad,
                              .texture = texture ? &texture->bitmap : nullptr,
                              .shape = texture ? &texture->shape : nullptr,
                              .textureId = 1,
                              .area = Footprint(kWidth, kHeight, kCanvasToPixels, quad)};
        resolved.solid = SolidPart(kWidth, kHeight, kCanvasToPixels, resolved);
        if (!resolved.area.Empty()) quads.push_back(resolved);
    }
    return quads;
}

// With eight or sixteen pixels at a time as well, where the processor can: the parts start and end anywhere in a group.
TEST(Bands, DrawingPartsOnSeveralThreadsGivesTheSamePixelsAsAWholeFrameOnOne) {
    struct Restore {
        ~Restore() { lanes::UseLanes(lanes::WidestLanes()); }
    } restore;
    RandomGenerator random(11);
    std::vector<Texture> textures;
    for (const auto& [width, height, opaque] :
         {std::tuple{64, 64, false}, {256, 100, true}, {3, 200, false}, {517, 333, false}, {90, 700, true}}) {
        Bitmap bitmap = Noise(width, height, opaque, random);
        TextureShape shape = TextureShape::Of(bitmap);
        textures.push_back({std::move(bitmap), std::move(shape)});
    }
    ThreadPool single(1);
    ThreadPool four(4);
    for (int scene = 0; scene < 4; ++scene) {
        const std::vector<ResolvedQuad> quads = Scene(textures, random);
        ASSERT_TRUE(std::ranges::any_of(quads, [](const ResolvedQuad& quad) { return !quad.solid.Empty(); }));
        Bitmap whole(kWidth, kHeight);
        const std::vector<PixelArea> all{{0, 0, kWidth, kHeight}};
        lanes::UseLanes(4);
        PaintInBands(whole.View(), kCanvasToPixels, quads, all, kBackdrop, single);
        ASSERT_GT(std::ranges::count_if(whole.pixels, [](Pixel pixel) { return pixel != kBackdrop; }),
                  kWidth * kHeight / 2);

        // Rectangles of any size and place, which do not overlap: cells of a grid with uneven lines.
        std::vector<PixelArea> areas;
        for (int top = 0; top < kHeight;) {
            const int bottom = std::min(kHeight, top + 1 + static_cast<int>(random.Next() % 150));
            for (int left = 0; left < kWidth;) {
                const int right = std::min(kWidth, left + 1 + static_cast<int>(random.Next() % 130));
                if (random.Next() % 3 != 0) areas.push_back({left, top, right, bottom});
                left = right;
            }
            top = bottom;
        }
        for (int count = 4; count <= lanes::WidestLanes(); count *= 2) {
            Bitmap parts = whole;
            for (const PixelArea& area : areas) {
                for (int y = area.top; y < area.bottom; ++y)
                    std::fill_n(parts.Row(y) + area.left, area.Width(), 0x12345678);
            }
            lanes::UseLanes(count);
            PaintInBands(parts.View(), kCanvasToPixels, quads, areas, kBackdrop, four);
            ASSERT_TRUE(parts.pixels == whole.pixels) << "scene " << scene << ", " << count << " lanes";
        }
    }
}

// A paced frame leaves the other threads asleep while its work is no more than the renderer allows for one thread.
TEST(Bands, WorkThatMayStayAlonePaintsInOneBandAndTheSamePixels) {
    RandomGenerator random(5);
    std::vector<Texture> textures;
    Bitmap bitmap = Noise(128, 96, false, random);
    TextureShape shape = TextureShape::Of(bitmap);
    textures.push_back({std::move(bitmap), std::move(shape)});
    const std::vector<ResolvedQuad> quads = Scene(textures, random);
    const std::vector<PixelArea> all{{0, 0, kWidth, kHeight}};
    ThreadPool four(4);
    Bitmap shared(kWidth, kHeight);
    const BandsPainted sharedOut = PaintInBands(shared.View(), kCanvasToPixels, quads, all, {}, {}, kBackdrop, four);
    ASSERT_GT(sharedOut.bands, 1);
    EXPECT_GE(sharedOut.work, std::int64_t{kWidth} * kHeight);
    EXPECT_GT(sharedOut.seconds, 0);
    for (const auto& [upTo, bands] : {std::pair{sharedOut.work, 1}, {sharedOut.work - 1, sharedOut.bands}}) {
        Bitmap target(kWidth, kHeight);
        const BandsPainted out =
            PaintInBands(target.View(), kCanvasToPixels, quads, all, {}, {}, kBackdrop, four, upTo);
        EXPECT_EQ(out.bands, bands) << upTo;
        EXPECT_EQ(out.work, sharedOut.work);
        EXPECT_TRUE(target.pixels == shared.pixels) << upTo;
    }
}

// Each area copied into the underlay on the way up, and later painted from there: the underlay holds what a whole
// frame of the quads below that place gives, and the frame painted over it is the whole frame. The places fall under,
// between and over the solid quads, so that a solid quad above the copy is skipped to only after it.
TEST(Bands, AnAreaSavedOnTheWayUpAndPaintedFromThereGivesTheWholeFrame) {
    RandomGenerator random(23);
    std::vector<Texture> textures;
    for (const auto& [width, height, opaque] : {std::tuple{64, 64, false}, {256, 100, true}, {90, 700, true}}) {
        Bitmap bitmap = Noise(width, height, opaque, random);
        TextureShape shape = TextureShape::Of(bitmap);
        textures.push_back({std::move(bitmap), std::move(shape)});
    }
    ThreadPool single(1);
    ThreadPool four(4);
    const std::vector<PixelArea> all{{0, 0, kWidth, kHeight}};
    for (int scene = 0; scene < 3; ++scene) {
        const std::vector<ResolvedQuad> quads = Scene(textures, random);
        Bitmap whole(kWidth, kHeight);
        PaintInBands(whole.View(), kCanvasToPixels, quads, all, kBackdrop, single);
        // Small enough that solid quads cover some of them whole.
        std::vector<PixelArea> areas;
        for (int top = 0; top < kHeight; top += 117) {
            for (int left = 0; left < kWidth; left += 90) areas.push_back({left, top, left + 90, top + 117});
        }
        for (const int place : {1, static_cast<int>(quads.size()) / 2, static_cast<int>(quads.size()) - 1}) {
            Bitmap below(kWidth, kHeight);
            PaintInBands(below.View(), kCanvasToPixels, std::span(quads).first(place), all, kBackdrop, single);

            Bitmap target(kWidth, kHeight);
            Bitmap underlay(kWidth, kHeight);
            const std::vector<AreaPlan> saving(areas.size(), AreaPlan{.from = 0, .save = place});
            PaintInBands(target.View(), kCanvasToPixels, quads, areas, saving, underlay.View(), kBackdrop, four);
            ASSERT_TRUE(target.pixels == whole.pixels) << "scene " << scene << " saving at " << place;
            ASSERT_TRUE(underlay.pixels == below.pixels) << "scene " << scene << " saving at " << place;

            std::ranges::fill(target.pixels, 0x12345678);
            const std::vector<AreaPlan> restoring(areas.size(), AreaPlan{.from = place});
            PaintInBands(target.View(), kCanvasToPixels, quads, areas, restoring, underlay.View(), kBackdrop, four);
            ASSERT_TRUE(target.pixels == whole.pixels) << "scene " << scene << " painted from " << place;
        }
    }
}

}  // namespace
