/*
 * Runs the game for a number of frames, draws each into a bitmap with a renderer of its own, and
 * keeps account of the pixels drawn again and the quads behind them. A Watcher holds the state of
 * one run: the last frame's quads as signatures, a count for each pixel and the totals for each
 * thing that changed. Its constructor draws the first frame, Watch compares the later ones with it
 * and gathers the figures, and Save tints the bitmap in place, so it has to come last.
 */
#include "tests/drive/DamageMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <map>
#include <unordered_set>

#include "engine/graphics/Rasteriser.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextBlock.h"
#include "engine/ui/CanvasDrawing.h"
#include "tests/support/Frames.h"

namespace {

// Processor time of the calling thread alone, so waiting and other threads stay out of it. Only
// the difference of two calls means something.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class... Values>
std::string Bytes(const Values&... values) {
    // The raw bytes are joined, so a pointer among the values would count by its address and not
    // by what it points to.
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

// All that decides how a quad is drawn, with a text by its version.
std::string Signature(const Quad& quad) {
    const std::uint64_t text = quad.text ? quad.text->version : 0;
    const auto picture = reinterpret_cast<std::uintptr_t>(quad.sprite.Info());
    return Bytes(quad.toCanvas, quad.rect, quad.shown, quad.color, picture, quad.borderScale, quad.sweep,
                 quad.greyscale, quad.additive, text, quad.clip);
}

std::string Describe(const Quad& quad) {
    const Vec2 at = quad.toCanvas.origin;
    if (quad.sprite) return quad.sprite.Info()->path;
    if (quad.text) return fmt::format("text of size {:.0f} at {:.0f} {:.0f}", quad.text->fontSize, at.x, at.y);
    return fmt::format("colour at {:.0f} {:.0f}", at.x, at.y);
}

// Half of a pixel's colour gives way to red.
Pixel Tinted(Pixel pixel, double share) {
    // A share of 1 gives 0.5 and a share of 0.1 gives 0.5 * 0.415 = 0.2075, so even a rare redraw
    // shows. At the full share a channel of 100 becomes 178 in red and 50 in green and blue.
    const double amount = 0.5 * (0.35 + 0.65 * share);
    const auto channel = [&](int shift, double towards) {
        const double value = static_cast<double>((pixel >> shift) & 0xff);
        return static_cast<Pixel>(std::lround(value * (1 - amount) + towards * amount)) << shift;
    };
    return 0xff000000u | channel(16, 255) | channel(8, 0) | channel(0, 0);
}

class Watcher {
public:
    explicit Watcher(int width)
        : renderer(1),
          target(width, HeightFor(width)),
          toPixels(CanvasToPixels(target.width, target.height)),
          redrawn(target.pixels.size()) {
        // There is no earlier frame to compare with, so FindChanges enters every quad as changed.
        // Those entries are dropped and only the signatures stay.
        DrawCanvases(list);
        FindChanges();
        changes.clear();
        renderer.Draw(list, target.View());
    }

    DamageMap Watch(int frames) {
        DamageMap map;
        long long pixels = 0;
        double seconds = 0;
        for (map.frames = 0; map.frames < frames; ++map.frames) {
            test::RunFrames();
            DrawCanvases(list);
            const std::vector<Changed> changed = FindChanges();
            const double start = ThreadSeconds();
            const std::vector<PixelArea>& damage = renderer.Draw(list, target.View());
            seconds += ThreadSeconds() - start;
            for (const PixelArea& area : damage) {
                pixels += static_cast<long long>(area.Width()) * area.Height();
                for (int y = area.top; y < area.bottom; ++y) {
                    for (int x = area.left; x < area.right; ++x)
                        ++redrawn[static_cast<std::size_t>(y) * target.width + x];
                }
                for (const auto& [change, footprint] : changed) {
                    const PixelArea both = area.Intersection(footprint);
                    if (!both.Empty()) change->pixels += static_cast<long long>(both.Width()) * both.Height();
                }
            }
        }
        map.pixelsPerFrame = static_cast<double>(pixels) / map.frames;
        map.shareOfWindow = map.pixelsPerFrame / static_cast<double>(target.pixels.size());
        map.drawingMilliseconds = seconds * 1000 / map.frames;
        for (auto& [what, change] : changes) {
            change.what = what;
            map.changes.push_back(change);
        }
        std::ranges::sort(map.changes, std::ranges::greater{}, &DamageMap::Change::pixels);
        return map;
    }

    void Save(const std::string& file, int frames) {
        for (std::size_t i = 0; i < target.pixels.size(); ++i) {
            if (redrawn[i] > 0) target.pixels[i] = Tinted(target.pixels[i], static_cast<double>(redrawn[i]) / frames);
        }
        target.Save(file);
    }

private:
    struct Changed {
        DamageMap::Change* change;
        PixelArea footprint;
    };

    // The quads of the list that the last one had none drawn alike to.
    std::vector<Changed> FindChanges() {
        // Only arrivals are entered: a text that moves counts under its new place, and a quad that
        // vanishes adds nothing. A call replaces the signatures, so it must run just once for each
        // list.
        std::vector<Changed> changed;
        std::unordered_set<std::string> now;
        for (const Quad& quad : list.Quads()) {
            std::string signature = Signature(quad);
            if (!before.contains(signature)) {
                // A std::map keeps its entries in place as it grows, so the pointer stored in
                // Changed holds while later quads add more.
                DamageMap::Change& change = changes[Describe(quad)];
                ++change.changes;
                changed.push_back({&change, Footprint(target.width, target.height, toPixels, quad)});
            }
            now.insert(std::move(signature));
        }
        before = std::move(now);
        return changed;
    }

    Renderer renderer;
    // Stands before toPixels and redrawn, which the constructor derives from it, because members
    // are initialised in the order of their declaration.
    Bitmap target;
    Affine toPixels;
    DrawList list;
    std::vector<int> redrawn;
    std::unordered_set<std::string> before;
    std::map<std::string, DamageMap::Change> changes;
};

}  // namespace

DamageMap DamageMap::Watch(float seconds, int width, const std::string& file) {
    Watcher watcher(width);
    // At least one frame runs, even for 0 seconds, since the averages divide by the number of
    // frames.
    const DamageMap map = watcher.Watch(std::max(1, static_cast<int>(std::lround(seconds / test::kFrame))));
    watcher.Save(file, map.frames);
    return map;
}
