#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Bands.h"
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
//
// Most of what a damaged tile shows lies under what changed in it: the backgrounds, cards and frames under a figure
// that breathes. So the renderer keeps an underlay, a second target of the same size, that holds for each tile its
// pixels as they were after painting the frame's quads below some depth, and a tile is painted again only from that
// depth up (see AreaPlan). For each tile the comparison finds, without the exemption of solid cover (what a solid quad
// hides still changes what the underlay holds):
// - the lowest place in this frame's order of a change in the tile. A quad of this frame without a partner changes it
//   at its own place; one of the last frame without a partner at the place that the walk through both lists has
//   reached in this frame when it meets it, since every quad of the last frame above it that has a partner has it
//   there or above;
// - the lowest place in the last frame's order of a quad without a partner that touches the tile.
//
// The underlay of a tile holds the last frame's quads below depth d. It is used at place k, just above the partner of
// the topmost quad below d that has one (0 when none has), only when no quad of the last frame below d that touches the
// tile has lost its partner and nothing changed in the tile below k. That is exact, byte for byte. The quads of the
// last frame below d that touch the tile all have partners, and those lie below k, since the partners keep their
// order. The quads of this frame below k that touch the tile have partners too, and those lie below d for the same
// reason. So both frames paint the tile alike up to there, with the same quads in the same order (the others do not
// reach it), and the underlay holds what a whole frame has at k. From k up the tile is painted like a small frame.
//
// Its pixels are copied into the underlay where the next frame will most likely begin: under the lowest change of this
// frame and the last one, since the parts of a figure often change by turns. That place is only a guess; the copy is
// right wherever it is made, as long as the painting began at or below it and no solid quad was skipped to above it.
// Where a solid quad covers the whole tile at or above that place, nothing is copied. A tile whose underlay cannot be
// used is painted from the backdrop or its topmost solid quad, as without an underlay; a tile that is not painted
// keeps its underlay, with its depth moved to this frame's places or dropped. A whole frame leaves none.
class DamageTracker {
public:
    static constexpr int kTile = 16;
    // No quad: a tile whose underlay cannot be used, or that has none.
    static constexpr int kNone = -1;

    // The next frame is damaged all over: for a target whose pixels were lost, or are another's.
    void Invalidate() { whole = true; }
    // This frame's quads, on a target of that size, against the last frame's. Gives the damage, which is empty when
    // nothing changed, and the whole target on the first frame, after Invalidate and when the size changes.
    const std::vector<PixelArea>& Compare(std::span<const ResolvedQuad> quads, int width, int height);
    // How each area of the damage is to be painted, in the same order; the renderer must follow it, or Invalidate.
    const std::vector<AreaPlan>& Plans() const { return plans; }
    // Whether a plan of this frame copies into the underlay.
    bool Saves() const;
    // The quads of the frame that it compared last, as they were given.
    std::span<const ResolvedQuad> Last() const { return last; }

private:
    void Match(std::span<const ResolvedQuad> quads);
    // By the quad at that place in its frame, under which lie the tiles that `under` gives: a change at `place` in this
    // frame's order. A `lost` quad is one of the last frame.
    void Damage(std::span<const ResolvedQuad> frame, std::size_t index, const std::vector<int>& under, int place,
                bool lost);
    void FindCover(std::span<const ResolvedQuad> quads);
    // Each tile's plan, and the depth of its underlay once the plan is followed.
    void Plan();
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
    std::vector<AreaPlan> plans;
    // For each quad of the last frame, the place of its partner in this one, or kNone.
    std::vector<int> partners;
    // For each tile, the lowest place in this frame's order of a change in it, or the number of quads; the same for
    // the last frame, in its order, or kNone after a whole frame.
    std::vector<int> changedFrom;
    std::vector<int> lastChangedFrom;
    // For each tile, the lowest place in the last frame's order of a quad without a partner, or the number of quads.
    std::vector<int> lostFrom;
    // For each place in the last frame's order, the place in this one just above the partner of the topmost quad below
    // it that has one; 0 for none.
    std::vector<int> placeAfter;
    // For each tile, the place below which the underlay holds the frame's quads, 0 for none, and how it is painted.
    std::vector<int> depth;
    std::vector<AreaPlan> tilePlans;
};

// Whether two quads are drawn alike, in pixels that are the same bit for bit.
bool DrawnAlike(const ResolvedQuad& a, const ResolvedQuad& b);
