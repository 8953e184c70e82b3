/*
 * Finds characters in the fonts that Fonts.xml lists, measures them, and draws them as coverage
 * masks that can be grown into outlines. HarfBuzz gives advances and kerning in font units, while
 * FreeType loads unscaled outlines that are scaled, grown and rasterised here. The functions at
 * the end forward to one shared FontSet, built on first use, which remembers glyphs, kernings and
 * masks. A caller starts with Find, since kerning and drawing work from the Glyph that it returns.
 */
#include "engine/graphics/Fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/resources/ContentXml.h"
#include "engine/resources/Resources.h"

namespace {

// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;
constexpr int kPenPositions = 4;
// In bytes, so 4 MiB, compared with the running total in maskBytes.
constexpr std::size_t kMaskBudget = 4 << 20;

// The freeing function is part of the type, so an owner stores no extra pointer. Its return value
// is dropped.
template <auto Free>
struct FreedBy {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

// One font file. HarfBuzz measures it, because modern fonts keep their kerning where FreeType does not look.
class Font {
public:
    // Takes over the open face. The blob and the HarfBuzz face may go at the end of the
    // constructor, because HarfBuzz counts references and the font keeps what it needs.
    Font(FT_Face opened, const std::string& file) : face(opened) {
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> shaped(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shaped.get()));
    }

    FT_Face Face() const { return face.get(); }
    // From font units to a share of the font size: 512 units in a font with 2048 to the em give
    // 0.25.
    float Share(long fontUnits) const { return static_cast<float>(fontUnits) / face->units_per_EM; }
    float Advance(unsigned index) const { return Share(hb_font_get_glyph_h_advance(shaper.get(), index)); }

    float Kerning(char32_t left, char32_t right) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        const hb_codepoint_t pair[] = {left, right};
        hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
        hb_buffer_guess_segment_properties(buffer.get());
        // A ligature would turn the pair into one glyph, whose advance says nothing about kerning.
        // Shaping can still merge or split characters in other ways, hence the test for two glyphs
        // below.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper.get(), buffer.get(), &noLigatures, 1);
        if (hb_buffer_get_length(buffer.get()) != 2) return 0;
        // Kerning shows up as a changed advance of the first glyph. With 2000 units to the em,
        // 1150 in the pair against 1300 alone gives 0.575 - 0.65 = -0.075. After shaping,
        // `codepoint` holds a glyph index.
        return Share(hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance) -
               Advance(hb_buffer_get_glyph_infos(buffer.get(), nullptr)[0].codepoint);
    }

private:
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

// FreeType measures the top upwards from the baseline and a mask downwards, hence the changed
// sign. Rows lie `pitch` bytes apart, which may be more than the width, so they are copied one by
// one and end up packed.
GlyphMask ToMask(const FT_BitmapGlyphRec& drawn) {
    GlyphMask mask{drawn.left, -drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows)};
    for (std::ptrdiff_t y = 0; y < mask.height; ++y) {
        const unsigned char* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
    }
    return mask;
}

// Twice the area that a contour encloses, positive where it runs anticlockwise (y points up). The control points stand
// in for the curves, which is close enough to tell the way round.
double Winding(const FT_Outline& outline, int first, int last) {
    double area = 0;
    for (int point = first; point <= last; ++point) {
        const FT_Vector& from = outline.points[point];
        const FT_Vector& to = outline.points[point == last ? first : point + 1];
        // The triangle (0,0), (1,0), (0,1) sums to 0 + 1 + 0 = 1, twice its area and positive for
        // anticlockwise. Doubles keep the products from overflowing.
        area += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    return area;
}

// Which contours are counters (the holes of 0, 8, a and e): those that run against the way that the font fills.
std::vector<bool> Counters(const FT_Outline& outline) {
    const bool fillsAnticlockwise =
        FT_Outline_Get_Orientation(const_cast<FT_Outline*>(&outline)) == FT_ORIENTATION_POSTSCRIPT;
    std::vector<bool> counters;
    for (int contour = 0, first = 0; contour < outline.n_contours; first = outline.contours[contour++] + 1) {
        // Where the font fills clockwise, an outer contour has a negative area and gives false,
        // and a hole has a positive one and gives true. `contours` holds the index of each
        // contour's last point, so the next one starts just after it.
        counters.push_back((Winding(outline, first, outline.contours[contour]) > 0) != fillsAnticlockwise);
    }
    return counters;
}

// Drops the counters, which leaves the letter's silhouette.
void FillCounters(FT_Outline& outline, const std::vector<bool>& counters) {
    using PointCount = std::remove_pointer_t<decltype(outline.contours)>;
    int kept = 0;
    int keptContours = 0;
    for (int contour = 0, first = 0; contour < outline.n_contours; first = outline.contours[contour++] + 1) {
        const int last = outline.contours[contour];
        if (counters[contour]) continue;
        // Moves the kept points down in place. `kept` never passes `point`, so nothing is
        // overwritten before it is read.
        for (int point = first; point <= last; ++point, ++kept) {
            outline.points[kept] = outline.points[point];
            outline.tags[kept] = outline.tags[point];
        }
        // Ends of 3, 6 and 10 with the middle contour dropped become 3 and 7. The loop header
        // still reads the end of this contour afterwards: it is unchanged, since the write lands
        // on an earlier entry or stores the same value.
        outline.contours[keptContours++] = static_cast<PointCount>(kept - 1);
    }
    outline.n_points = static_cast<decltype(outline.n_points)>(kept);
    outline.n_contours = static_cast<decltype(outline.n_contours)>(keptContours);
}

// Takes `inner` away from `outer` and adds `letter`, clamping only the sum: the stroker's edges move a little with the
// width, so one grown shape may cover an edge pixel slightly more than one grown wider.
void Combine(GlyphMask& outer, const GlyphMask& inner, const GlyphMask& letter) {
    // Looks up the same pixel in another mask by way of the pen position that both are measured
    // from. Outside that mask the coverage is 0.
    const auto coverage = [&outer](const GlyphMask& mask, int row, int column) -> int {
        const int y = row + outer.top - mask.top;
        const int x = column + outer.left - mask.left;
        if (y < 0 || x < 0 || y >= mask.height || x >= mask.width) return 0;
        return mask.coverage[static_cast<std::size_t>(y) * mask.width + x];
    };
    for (int row = 0; row < outer.height; ++row) {
        for (int column = 0; column < outer.width; ++column) {
            std::uint8_t& covered = outer.coverage[static_cast<std::size_t>(row) * outer.width + column];
            // With 250 in outer, 255 in inner and 100 in letter the result is 95. Clamping after
            // the subtraction would give 100.
            covered = static_cast<std::uint8_t>(
                std::clamp(covered - coverage(inner, row, column) + coverage(letter, row, column), 0, 255));
        }
    }
}

class FontSet {
public:
    FontSet() {
        const auto list = Resources::FindFile("Fonts.xml");
        if (!list) throw ContentError("Fonts.xml is missing from the content");
        const ContentXml xml(*list);
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw std::runtime_error("cannot start FreeType");
        // Owned at once, so that an exception further down still shuts FreeType down.
        library.reset(started);
        for (const pugi::xml_node element : xml.Root().children("Font")) {
            const std::string file = xml.Required(element, "file");
            FT_Face face = nullptr;
            if (FT_New_Face(started, file.c_str(), 0, &face) != 0) xml.Fail(element, "cannot open the font " + file);
            fonts.emplace_back(face, file);
        }
        // First() takes the front of the list without checking.
        if (fonts.empty()) xml.Fail(xml.Root(), "no font is listed");
    }

    const Font& First() const { return fonts.front(); }

    Glyph Find(char32_t character) {
        const auto [known, fresh] = glyphs.try_emplace(character);
        if (fresh) known->second = LookUp(character);
        return known->second;
    }

    float Kerning(const Glyph& left, const Glyph& right) {
        if (left.font != 0 || right.font != 0) return 0;
        // The left character fills the upper 32 bits and the right one the lower, so AV and VA are
        // kept apart.
        const auto [known, fresh] = kernings.try_emplace(std::uint64_t{left.character} << 32 | right.character);
        if (fresh) known->second = First().Kerning(left.character, right.character);
        return known->second;
    }

    const GlyphMask& Mask(const Glyph& glyph, float size, Fonts::Ring ring, float shift) {
        // Cuts the shift down to a quarter of a pixel, so that few masks serve all positions: 0.6
        // becomes position 2, or 32 in 64ths. A shift of 1 would give 4 and is held at 3.
        const long penPosition = std::min<long>(static_cast<long>(shift * kPenPositions), kPenPositions - 1);
        const auto subpixels = [](float pixels) { return std::lround(pixels * kSubpixels); };
        // The font is not in the key, because Find gives a character the same font each time.
        // Rasterise draws from these rounded values, so equal keys mean equal pictures.
        const MaskKey key{glyph.character, subpixels(size), subpixels(ring.outside), subpixels(ring.counters),
                          std::lround(static_cast<float>(penPosition) * kSubpixels / kPenPositions)};
        if (const auto known = masks.find(key); known != masks.end()) return known->second;
        // Labels keep their finished pictures, so starting afresh costs little.
        if (maskBytes > kMaskBudget) {
            // Ends the references that earlier calls returned. It happens before the new mask goes
            // in, so the one returned now survives.
            masks.clear();
            maskBytes = 0;
        }
        const GlyphMask& mask = masks[key] = Rasterise(glyph, key);
        maskBytes += sizeof key + sizeof mask + mask.coverage.size();
        return mask;
    }

private:
    struct MaskKey {
        char32_t character;
        long size;
        long outside;
        long counters;
        long shift;
        auto operator<=>(const MaskKey&) const = default;
    };

    Glyph LookUp(char32_t character) const {
        for (int font = 0; font < std::ssize(fonts); ++font) {
            const unsigned index = FT_Get_Char_Index(fonts[font].Face(), character);
            // Index 0 means that the font lacks the character. Fonts are tried in the order of the
            // list, and if none has it, the first font's glyph 0 stands in.
            if (index != 0) return {character, font, index, fonts[font].Advance(index)};
        }
        return {character, 0, 0, First().Advance(0)};
    }

    GlyphMask Rasterise(const Glyph& glyph, const MaskKey& key) const {
        FT_Face face = fonts[glyph.font].Face();
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) != 0) return {};
        // Scaled by hand: some fonts would round a size to whole pixels.
        const FT_Fixed scale = FT_DivFix(key.size, face->units_per_EM);
        // A 16.16 factor from font units to 64ths of a pixel. At 16 pixels and 2048 units to the
        // em it is 1024 / 2048 = 0.5. The shift is already in 64ths, so it has to come after the
        // scaling.
        const FT_Matrix toPixels{scale, 0, 0, scale};
        FT_Outline_Transform(&face->glyph->outline, &toPixels);
        FT_Outline_Translate(&face->glyph->outline, key.shift, 0);

        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        const Owned<FT_GlyphRec, FT_Done_Glyph> held(shape);
        const long intoCounters = std::min(key.counters, key.outside);
        // With the same reach on both sides, one grown shape is enough; this includes no ring at
        // all. Only outline glyphs may be cast as below.
        if (intoCounters == key.outside || shape->format != FT_GLYPH_FORMAT_OUTLINE) return Drawn(shape, key.outside);
        const std::vector<bool> counters = Counters(reinterpret_cast<FT_OutlineGlyph>(shape)->outline);
        if (std::ranges::none_of(counters, std::identity{})) return Drawn(shape, key.outside);

        // Less far into the counters than round the outside: the letter grown into its counters, plus its silhouette's
        // ring from there out to the full width. The silhouette grown all the way holds it grown less far, which holds
        // the letter grown as far, so coverage can be taken away and added.
        const GlyphMask letter = Drawn(shape, intoCounters);
        FT_Glyph silhouette = nullptr;
        if (FT_Glyph_Copy(shape, &silhouette) != 0) return letter;
        const Owned<FT_GlyphRec, FT_Done_Glyph> heldSilhouette(silhouette);
        FillCounters(reinterpret_cast<FT_OutlineGlyph>(silhouette)->outline, counters);
        GlyphMask grown = Drawn(silhouette, key.outside);
        // Deep inside a counter this gives 255 - 255 + 0 = 0, on the letter 255 - 255 + 255 = 255,
        // and in the outer ring 255 - 0 + 0 = 255.
        Combine(grown, Drawn(silhouette, intoCounters), letter);
        return grown;
    }

    // Of a copy: the original stays whole.
    GlyphMask Drawn(FT_Glyph shape, long radius) const {
        FT_Glyph drawn = nullptr;
        if (FT_Glyph_Copy(shape, &drawn) != 0) return {};
        if (radius > 0) Grow(drawn, radius);
        // On success this frees the outline and puts the bitmap in `drawn`; on failure `drawn`
        // keeps the outline. Ownership is therefore taken only afterwards, of whichever is there.
        const bool done = FT_Glyph_To_Bitmap(&drawn, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        const Owned<FT_GlyphRec, FT_Done_Glyph> held(drawn);
        return done ? ToMask(*reinterpret_cast<FT_BitmapGlyph>(drawn)) : GlyphMask{};
    }

    void Grow(FT_Glyph& shape, long radius) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border and frees the old one. The border of a hole
        // moves into the hole, so counters shrink as the outside grows. If this fails, the glyph
        // stays as it was.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    // Declared before the fonts so that it is destroyed after them: FreeType closes any face still
    // open when it shuts down, and a face must not be closed twice.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::vector<Font> fonts;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
    std::map<MaskKey, GlyphMask> masks;
    std::size_t maskBytes = 0;
};

FontSet& Set() {
    // If the constructor throws, the next call tries again.
    static FontSet set;
    return set;
}

}  // namespace

Glyph Fonts::Find(char32_t character) {
    return Set().Find(character);
}

float Fonts::Kerning(const Glyph& left, const Glyph& right) {
    return Set().Kerning(left, right);
}

float Fonts::Ascent() {
    const Font& font = Set().First();
    return font.Share(font.Face()->ascender);
}

float Fonts::LineHeight() {
    const Font& font = Set().First();
    // The descender is negative below the baseline, so subtracting it adds: (1900 + 500) / 2000 =
    // 1.2.
    return font.Share(font.Face()->ascender - font.Face()->descender);
}

const GlyphMask& Fonts::Render(const Glyph& glyph, float size, Ring ring, float shift) {
    return Set().Mask(glyph, size, ring, shift);
}
