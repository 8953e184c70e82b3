#include "engine/graphics/Bands.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

namespace {

// Pixels to clear and blend for each band, so that less than twice as many stays on one thread. With much less,
// waking another thread and setting up the quads that cross into its band cost more than they save; with twice as
// many, a fight's frames without a cap, about a million pixels each, came a fifth slower.
constexpr std::int64_t kLeastForABand = 128 * 1024;
// Bands for each thread, so that one that is held up leaves its share to the others.
constexpr int kBandsPerThread = 3;

// Where each band begins and, last, where the last one ends. Each has about the same number of pixels to clear and
// blend; `work` becomes their sum.
std::vector<int> BandCuts(const PixelView& target, std::span<const ResolvedQuad> quads,
                          std::span<const PixelArea> areas, std::span<const AreaPlan> plans, int threads,
                          std::int64_t oneThreadUpTo, std::int64_t& work) {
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
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PixelArea inside = areas[i].Intersection(target.Whole());
        add(inside);
        const std::size_t from = plans.empty() ? 0 : static_cast<std::size_t>(plans[i].from);
        for (const ResolvedQuad& quad : quads.subspan(from)) add(quad.area.Intersection(inside));
    }
    work = total;
    const int most = threads == 1 || total <= oneThreadUpTo ? 1 : kBandsPerThread * threads;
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
    // A row that costs more than a band may have ended the last band already.
    if (cuts.back() != height) cuts.push_back(height);
    return cuts;
}

// The topmost quad of the list that sets every pixel of the part whatever lies below, or the end of the list when there
// is none.
std::size_t TopmostSolid(std::span<const ResolvedQuad> quads, const PixelArea& part) {
    for (std::size_t i = quads.size(); i > 0; --i) {
        if (quads[i - 1].solid.Intersection(part) == part) return i - 1;
    }
    return quads.size();
}

// The processor time that this thread has taken: unlike the clock, it leaves out the time that the thread waited to
// run, which says nothing of what the painting costs.
double ThreadSeconds() {
    timespec now{};
    // Only a clock that the system lacks fails; then nothing is measured, and frames are shared out as without a cap.
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) return 0;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Copy(const PixelView& from, const PixelView& to, const PixelArea& part) {
    for (int y = part.top; y < part.bottom; ++y)
        std::copy_n(from.Row(y) + part.left, part.Width(), to.Row(y) + part.left);
}

}  // namespace

BandsPainted PaintInBands(const PixelView& target, const Affine& canvasToPixels, std::span<const ResolvedQuad> quads,
                          std::span<const PixelArea> areas, std::span<const AreaPlan> plans, const PixelView& underlay,
                          Pixel backdrop, ThreadPool& pool, std::int64_t oneThreadUpTo) {
    BandsPainted painted;
    if (areas.empty()) return painted;
    const std::vector<int> cuts = BandCuts(target, quads, areas, plans, pool.Threads(), oneThreadUpTo, painted.work);
    painted.bands = static_cast<int>(cuts.size()) - 1;
    std::mutex timing;
    pool.Run(painted.bands, [&](int band) {
        const double start = ThreadSeconds();
        const PixelArea rows{0, cuts[band], target.width, cuts[band + 1]};
        const auto paint = [&](std::span<const ResolvedQuad> some, const PixelArea& part) {
            for (const ResolvedQuad& quad : some) {
                const PixelArea drawn = quad.area.Intersection(part);
                if (!drawn.Empty()) Rasterise(target, canvasToPixels, quad, drawn);
            }
        };
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const PixelArea part = areas[i].Intersection(rows);
            if (part.Empty()) continue;
            const AreaPlan plan = plans.empty() ? AreaPlan{} : plans[i];
            const auto from = static_cast<std::size_t>(plan.from);
            // The pixels must be right by the quad to be saved, so a solid quad at or above it does not count yet.
            const auto save = plan.save < 0 ? quads.size() : static_cast<std::size_t>(plan.save);
            const std::span<const ResolvedQuad> belowSave = quads.first(save);
            // What lies under a solid quad is not drawn.
            std::size_t first = TopmostSolid(belowSave, part);
            if (first == belowSave.size() || first < from) {
                if (from > 0) {
                    Copy(underlay, target, part);
                } else {
                    for (int y = part.top; y < part.bottom; ++y)
                        std::fill_n(target.Row(y) + part.left, part.Width(), backdrop);
                }
                first = from;
            }
            paint(belowSave.subspan(first), part);
            if (plan.save < 0) continue;
            Copy(target, underlay, part);
            const std::span<const ResolvedQuad> rest = quads.subspan(save);
            const std::size_t solid = TopmostSolid(rest, part);
            paint(rest.subspan(solid == rest.size() ? 0 : solid), part);
        }
        const double seconds = ThreadSeconds() - start;
        const std::scoped_lock held(timing);
        painted.seconds += seconds;
    });
    return painted;
}
