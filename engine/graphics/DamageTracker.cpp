#include "engine/graphics/DamageTracker.h"

#include <algorithm>
#include <bit>

namespace {

// How far ahead a quad that no longer matches is looked for, in either list.
constexpr std::size_t kLookAhead = 8;

// Bit for bit, so that even 0 and -0 differ, as they might in what is computed from them.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool Same(Vec2 a, Vec2 b) {
    return Same(a.x, b.x) && Same(a.y, b.y);
}

bool Same(const Rect& a, const Rect& b) {
    return Same(a.min, b.min) && Same(a.max, b.max);
}

bool Same(const Affine& a, const Affine& b) {
    return Same(a.xAxis, b.xAxis) && Same(a.yAxis, b.yAxis) && Same(a.origin, b.origin);
}

bool Same(const Color& a, const Color& b) {
    return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}

int TilesFor(int pixels) {
    return (pixels + DamageTracker::kTile - 1) / DamageTracker::kTile;
}

}  // namespace

// A text is compared by its picture alone: the block that it points to may be gone, and the cache makes a new picture,
// with a new id, for anything that a block says or looks like.
bool DrawnAlike(const ResolvedQuad& a, const ResolvedQuad& b) {
    const Quad& p = a.quad;
    const Quad& q = b.quad;
    return a.textureId == b.textureId && a.area == b.area && Same(p.toCanvas, q.toCanvas) && Same(p.rect, q.rect) &&
           Same(p.shown, q.shown) && Same(p.color, q.color) && p.sprite == q.sprite &&
           Same(p.borderScale, q.borderScale) && Same(p.sweep, q.sweep) && p.greyscale == q.greyscale &&
           p.additive == q.additive && Same(p.clip, q.clip);
}

const std::vector<PixelArea>& DamageTracker::Compare(std::span<const ResolvedQuad> quads, int newWidth, int newHeight) {
    if (newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        columns = TilesFor(width);
        rows = TilesFor(height);
        whole = true;
    }
    areas.clear();
    plans.clear();
    FindCover(quads);
    const auto tiles = static_cast<std::size_t>(columns) * rows;
    if (whole) {
        if (width > 0 && height > 0) {
            areas.push_back({0, 0, width, height});
            plans.emplace_back();
        }
        depth.assign(tiles, 0);
        lastChangedFrom.assign(tiles, kNone);
    } else {
        damaged.assign(tiles, 0);
        changedFrom.assign(tiles, static_cast<int>(quads.size()));
        lostFrom.assign(tiles, static_cast<int>(last.size()));
        partners.assign(last.size(), kNone);
        anyDamage = false;
        Match(quads);
        Plan();
        if (anyDamage) GatherDamage();
        std::swap(changedFrom, lastChangedFrom);
    }
    whole = false;
    last.assign(quads.begin(), quads.end());
    std::swap(cover, lastCover);
    return areas;
}

bool DamageTracker::Saves() const {
    return std::ranges::any_of(plans, [](const AreaPlan& plan) { return plan.save != kNone; });
}

void DamageTracker::FindCover(std::span<const ResolvedQuad> quads) {
    cover.assign(static_cast<std::size_t>(columns) * rows, -1);
    // The tiles from the first that begins inside to the last that ends inside; those at the edges may be short.
    const auto tiles = [](int from, int to, int pixels) {
        return std::pair{TilesFor(from), to >= pixels ? TilesFor(pixels) : to / kTile};
    };
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const PixelArea& solid = quads[i].solid;
        if (solid.Empty()) continue;
        const auto [left, right] = tiles(solid.left, solid.right, width);
        const auto [top, bottom] = tiles(solid.top, solid.bottom, height);
        if (left >= right) continue;
        for (int row = top; row < bottom; ++row) {
            const auto tilesOfRow = cover.begin() + static_cast<std::ptrdiff_t>(row) * columns;
            std::fill(tilesOfRow + left, tilesOfRow + right, static_cast<int>(i));
        }
    }
}

// Walks both lists side by side. A quad of either that has no partner damages its footprint.
void DamageTracker::Match(std::span<const ResolvedQuad> quads) {
    std::size_t old = 0;
    std::size_t now = 0;
    const auto findAhead = [](std::span<const ResolvedQuad> list, std::size_t from, const ResolvedQuad& quad) {
        for (std::size_t i = from + 1; i < list.size() && i <= from + kLookAhead; ++i) {
            if (DrawnAlike(list[i], quad)) return i;
        }
        return list.size();
    };
    const auto damageNew = [&] {
        Damage(quads, now, cover, static_cast<int>(now), false);
        ++now;
    };
    const auto damageOld = [&] {
        Damage(last, old, lastCover, static_cast<int>(now), true);
        ++old;
    };
    while (old < last.size() && now < quads.size()) {
        if (DrawnAlike(last[old], quads[now])) {
            partners[old++] = static_cast<int>(now++);
        } else if (const std::size_t added = findAhead(quads, now, last[old]); added < quads.size()) {
            while (now < added) damageNew();
        } else if (const std::size_t removed = findAhead(last, old, quads[now]); removed < last.size()) {
            while (old < removed) damageOld();
        } else {
            damageOld();
            damageNew();
        }
    }
    while (old < last.size()) damageOld();
    while (now < quads.size()) damageNew();
}

void DamageTracker::Damage(std::span<const ResolvedQuad> frame, std::size_t index, const std::vector<int>& under,
                           int place, bool lost) {
    const PixelArea inside = frame[index].area.Intersection({0, 0, width, height});
    if (inside.Empty()) return;
    const int right = TilesFor(inside.right);
    const int bottom = TilesFor(inside.bottom);
    for (int row = inside.top / kTile; row < bottom; ++row) {
        for (int tile = row * columns + inside.left / kTile; tile < row * columns + right; ++tile) {
            changedFrom[tile] = std::min(changedFrom[tile], place);
            if (lost) lostFrom[tile] = std::min(lostFrom[tile], static_cast<int>(index));
            if (under[tile] > static_cast<int>(index)) continue;
            damaged[tile] = 1;
            anyDamage = true;
        }
    }
}

void DamageTracker::Plan() {
    placeAfter.assign(last.size() + 1, 0);
    for (std::size_t place = 1; place <= last.size(); ++place) {
        const int partner = partners[place - 1];
        placeAfter[place] = partner != kNone ? partner + 1 : placeAfter[place - 1];
    }
    tilePlans.resize(depth.size());
    for (std::size_t tile = 0; tile < depth.size(); ++tile) {
        const int changed = changedFrom[tile];
        const int kept = placeAfter[depth[tile]];
        // Only where nothing that the underlay holds, nor anything below its place in this frame, has changed.
        const int from = lostFrom[tile] >= depth[tile] && kept <= changed ? kept : 0;
        // Parts of a figure often change by turns, so the pixels are kept under the lowest change of this frame and
        // the last one, where the next frame will most likely still find them right.
        const int before = lastChangedFrom[tile];
        const int keep = std::max(from, before == kNone ? changed : std::min(changed, placeAfter[before]));
        AreaPlan plan{.from = from};
        // Where a solid quad covers the tile at or above that place, nothing below that quad is painted.
        if (damaged[tile] && keep > from && cover[tile] < keep) plan.save = keep;
        depth[tile] = plan.save != kNone ? plan.save : from;
        tilePlans[tile] = plan;
    }
}

// Each row's runs of damaged tiles that share a plan, joined to the run just above when that spans the same columns
// and has the same plan.
void DamageTracker::GatherDamage() {
    // For each column, the area that a run beginning there in the row above belongs to; -1 for none.
    std::vector<int> above(columns, -1);
    std::vector<int> below(columns, -1);
    for (int row = 0; row < rows; ++row) {
        std::ranges::fill(below, -1);
        const std::size_t first = static_cast<std::size_t>(row) * columns;
        const std::uint8_t* tiles = damaged.data() + first;
        for (int column = 0; column < columns;) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            const int start = column;
            const AreaPlan plan = tilePlans[first + start];
            while (column < columns && tiles[column] && tilePlans[first + column] == plan) ++column;
            const PixelArea run{start * kTile, row * kTile, std::min(column * kTile, width),
                                std::min((row + 1) * kTile, height)};
            const int joined = above[start];
            if (joined >= 0 && areas[joined].right == run.right && plans[joined] == plan) {
                areas[joined].bottom = run.bottom;
                below[start] = joined;
            } else {
                below[start] = static_cast<int>(areas.size());
                areas.push_back(run);
                plans.push_back(plan);
            }
        }
        std::swap(above, below);
    }
}
