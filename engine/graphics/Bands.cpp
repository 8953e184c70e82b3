#include "engine/graphics/Bands.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Pixels to clear and blend, below which one thread draws them all: that costs the least in all, and is quick enough.
constexpr std::int64_t kLeastShared = 1024 * 1024;
// Pixels to clear and blend for each band. With less, waking another thread and setting up the quads that cross into
// its band cost more than they save.
constexpr std::int64_t kLeastForABand = 256 * 1024;
// Bands for each thread, so that one that is held up leaves its share to the others.
constexpr int kBandsPerThread = 3;

// Where each band begins and, last, where the last one ends. Each has about the same number of pixels to clear and
// blend.
std::vector<int> BandCuts(const PixelView& target, std::span<const ResolvedQuad> quads,
                          std::span<const PixelArea> areas, int threads) {
    const int height = target.height;
    // The cost of each row, kept as the change from the row above.
    std::vector<std::int64_t> change(static_cast<std::size_t>(height) + 1);
    std::int64_t total = 0;
    const auto add = [&](const PixelArea& part) {
        if (part.Empty()) return;
        change[part.top] += part.Width();
        change[part.bottom] -= part.Width();
        total += static_cast<std::int64_t>(part.Width()) * part.Height();
    };
    for (const PixelArea& area : areas) {
        const PixelArea inside = area.Intersection(target.Whole());
        add(inside);
        for (const ResolvedQuad& quad : quads) add(quad.area.Intersection(inside));
    }
    const int most = total < kLeastShared || threads == 1 ? 1 : kBandsPerThread * threads;
    const auto bands = static_cast<std::size_t>(std::clamp<std::int64_t>(total / kLeastForABand, 1, most));
    std::vector<int> cuts{0};
    std::int64_t rowCost = 0;
    std::int64_t cost = 0;
    for (int y = 0; y < height && cuts.size() < bands; ++y) {
        rowCost += change[y];
        cost += rowCost;
        if (cost * static_cast<std::int64_t>(bands) >= total * static_cast<std::int64_t>(cuts.size())) {
            cuts.push_back(y + 1);
        }
    }
    cuts.push_back(height);
    return cuts;
}

// The topmost quad that sets every pixel of the part whatever lies below, or the end of the list when there is none.
std::size_t TopmostSolid(std::span<const ResolvedQuad> quads, const PixelArea& part) {
    for (std::size_t i = quads.size(); i > 0; --i) {
        if (quads[i - 1].solid.Intersection(part) == part) return i - 1;
    }
    return quads.size();
}

}  // namespace

void PaintInBands(const PixelView& target, const Affine& canvasToPixels, std::span<const ResolvedQuad> quads,
                  std::span<const PixelArea> areas, Pixel backdrop, ThreadPool& pool) {
    if (areas.empty()) return;
    const std::vector<int> cuts = BandCuts(target, quads, areas, pool.Threads());
    pool.Run(static_cast<int>(cuts.size()) - 1, [&](int band) {
        const PixelArea rows{0, cuts[band], target.width, cuts[band + 1]};
        for (const PixelArea& area : areas) {
            const PixelArea part = area.Intersection(rows);
            if (part.Empty()) continue;
            // What lies under a solid quad is not drawn.
            std::size_t first = TopmostSolid(quads, part);
            if (first == quads.size()) {
                for (int y = part.top; y < part.bottom; ++y)
                    std::fill_n(target.Row(y) + part.left, part.Width(), backdrop);
                first = 0;
            }
            for (const ResolvedQuad& quad : quads.subspan(first)) {
                const PixelArea drawn = quad.area.Intersection(part);
                if (!drawn.Empty()) Rasterise(target, canvasToPixels, quad, drawn);
            }
        }
    });
}
