#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Rasteriser.h"

// Finds the part of the target that a frame changes, by comparing its quads with those of the frame before.
//
// The quads of the two frames are matched in order, each to one that is drawn alike: the same in everything that
// Rasterise reads (its map, rectangles, colour, texture, border scale, fill, blending and clip). Looking a few quads
// ahead lets the others stay matched when some are added or removed. A quad left without a partner, one that was
// added, removed, changed or moved in the order, damages its footprint: the old one or the new one. The target is cut
// into a coarse grid of tiles, and the damaged tiles are gathered into a few rectangles.
//
// A quad does no damage, though, to a tile that a quad above it in its own frame covers with its solid part (see
// SolidPart), since nothing of it shows there: a fight goes on under a panel for nothing.
//
// The rest of the target is left as it was, and that is exact. Take a pixel outside the damage: every quad that is
// left without a partner and covers it lies under the topmost solid quad that covers it, in either frame. So those two
// topmost quads are partners, and so are all the quads above them that cover the pixel, in the same order and with
// the same textures: the pixel would be drawn the same. That needs textures compared by id (TextureCache's Texture),
// never by address, and a target that still holds the last frame.
class DamageTracker {
public:
    static constexpr int kTile = 16;

    // The next frame is damaged all over: for a target whose pixels were lost, or are another's.
    void Invalidate() { whole = true; }
    // This frame's quads, on a target of that size, against the last frame's. Gives the damage, which is empty when
    // nothing changed, and the whole target on the first frame, after Invalidate and when the size changes.
    const std::vector<PixelArea>& Compare(std::span<const ResolvedQuad> quads, int width, int height);

private:
    void Match(std::span<const ResolvedQuad> quads);
    // By the quad at that place in its frame, under which lie the tiles that `cover` gives.
    void Damage(std::span<const ResolvedQuad> frame, std::size_t index, const std::vector<int>& under);
    void FindCover(std::span<const ResolvedQuad> quads);
    void GatherDamage();

    std::vector<ResolvedQuad> last;
    // For each tile, the place of the topmost quad whose solid part covers it, or -1: of this frame and the last one.
    std::vector<int> cover;
    std::vector<int> lastCover;
    bool whole = true;
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    // One for each tile, row by row.
    std::vector<std::uint8_t> damaged;
    bool anyDamage = false;
    std::vector<PixelArea> areas;
};

// Whether two quads are drawn alike, in pixels that are the same bit for bit.
bool DrawnAlike(const ResolvedQuad& a, const ResolvedQuad& b);
