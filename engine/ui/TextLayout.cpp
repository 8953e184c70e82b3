/*
 * Turns a label's text into positioned letters and measures it. Shape decodes the text into
 * letters whose advances are shares of the font size, BreakLines groups them into lines, and Place
 * fixes a pen position for each letter. Shape must run first in both public methods, because it
 * drops the cached size and block when the text changes. After that, a result is computed again
 * only if its Flow or Look differs.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/RichText.h"

namespace {

// In canvas units: text fits a box of exactly its own size, whatever the rounding.
constexpr float kTolerance = 0.01f;
// How far ink may reach beyond its line, as a share of the font size.
constexpr float kOverhang = 0.15f;
constexpr int kShrinkSteps = 7;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)%，。、！？：；）》】」”’…";
constexpr std::u32string_view kNeverEndsLine = U"(（《【「“‘";

// A run of blanks stays together at the end of a line. Ideographs allow a break on either side,
// while a hyphen between other characters does so only before 'A' or later ones: "well-known" may
// break, "3-5" may not.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ') return after != ' ';
    if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    return before >= kFirstIdeograph || after >= kFirstIdeograph || (before == '-' && after >= 'A');
}

float WidthOf(std::span<const Letter> letters) {
    if (letters.empty()) return 0;
    float width = letters.back().glyph.advance;
    for (const Letter& letter : letters.first(letters.size() - 1)) width += letter.advance;
    return width;
}

// The share of the spare room that lies left of the text, or above it.
float Lead(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Right ? 1.0f : 0.5f;
}

float Lead(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Bottom ? 1.0f : 0.5f;
}

}  // namespace

Vec2 TextLayout::PreferredSize(const Label& label, float width) {
    Shape(label);
    const Flow flow = FlowOf(label, width);
    if (measuredFor != flow) {
        preferredSize = SizeOf(BreakLines(flow), flow);
        measuredFor = flow;
    }
    return preferredSize;
}

const TextBlock& TextLayout::Arranged(const Label& label, Vec2 box) {
    Shape(label);
    // The colour's alpha is left out of the comparison, so a fading label is not arranged anew.
    const Look look{FlowOf(label, box.x),     box,           label.minFontSize, label.align, label.valign,
                    label.color.WithAlpha(1), label.outline, label.outlineColor};
    if (arrangedFor != look) {
        Place(look);
        arrangedFor = look;
    }
    return block;
}

// A wrap width of 0 means no wrapping, which also keeps the cached size good when only the width
// given for an unwrapped label changes.
TextLayout::Flow TextLayout::FlowOf(const Label& label, float width) {
    return {label.fontSize, label.wrap ? std::max(width, 0.0f) : 0, label.lineSpacing};
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& lines, const Flow& flow) {
    const float height = Fonts::LineHeight() * (1 + static_cast<float>(lines.size() - 1) * flow.lineSpacing);
    return Vec2{std::ranges::max(lines, {}, &Line::width).width, height} * flow.fontSize;
}

void TextLayout::Shape(const Label& label) {
    if (text == label.text && richText == label.richText) return;
    text = label.text;
    richText = label.richText;
    measuredFor.reset();
    arrangedFor.reset();
    letters.clear();
    for (const TextRun& run : richText ? ParseRichText(text) : std::vector<TextRun>{{text}}) {
        for (char32_t character : DecodeUtf8(run.text)) {
            if (character == '\t') character = ' ';
            if (character < ' ' && character != '\n') continue;
            const Glyph glyph = character == '\n' ? Glyph{character} : Fonts::Find(character);
            // Kerning goes into the previous letter's advance, while its glyph keeps the plain
            // one. WidthOf uses the plain one for the last letter of a line, whose neighbour is
            // not beside it.
            if (!letters.empty()) letters.back().advance += Fonts::Kerning(letters.back().glyph, glyph);
            letters.push_back({glyph, run.color, run.underlined, glyph.advance});
        }
    }
}

// Where the line that starts at `begin` ends: at a line feed, or the last break that fits. A word that is too long for
// any line is cut.
std::size_t TextLayout::LineEnd(std::size_t begin, float room) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t at = begin; at < letters.size(); pen += letters[at++].advance) {
        const Glyph& glyph = letters[at].glyph;
        if (glyph.character == '\n') return at;
        // The first letter is taken even if it is too wide; otherwise the line would be empty and
        // BreakLines would never advance.
        if (at == begin) continue;
        if (MayBreakBetween(letters[at - 1].glyph.character, glyph.character)) lastBreak = at;
        // For "ab cd" with advances of 1 and a room of 4, the d would reach 5, so the line ends
        // before the c, at the last break. Blanks may hang over the edge.
        if (glyph.character != ' ' && pen + glyph.advance > room) return lastBreak > begin ? lastBreak : at;
    }
    return letters.size();
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const Flow& flow) const {
    const float room =
        flow.wrapWidth > 0 ? (flow.wrapWidth + kTolerance) / flow.fontSize : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // The `<=` gives an empty text one line, and a text that ends in a line feed an empty last
    // line.
    for (std::size_t begin = 0; begin <= letters.size();) {
        const std::size_t end = LineEnd(begin, room);
        const bool wrapped = end < letters.size() && letters[end].glyph.character != '\n';
        std::span<const Letter> line = std::span(letters).subspan(begin, end - begin);
        while (wrapped && !line.empty() && line.back().glyph.character == ' ') line = line.first(line.size() - 1);
        lines.push_back({line, WidthOf(line)});
        begin = wrapped ? end : end + 1;
    }
    return lines;
}

TextLayout::Flow TextLayout::Shrunk(const Look& look) const {
    const auto fits = [&](const Flow& flow) {
        const Vec2 size = SizeOf(BreakLines(flow), flow);
        return (look.box.x <= 0 || size.x <= look.box.x + kTolerance) &&
               (look.box.y <= 0 || size.y <= look.box.y + kTolerance);
    };
    Flow flow = look.flow;
    if (look.minFontSize <= 0 || look.minFontSize >= flow.fontSize || fits(flow)) return flow;
    // Halves the gap between a size taken as fitting and one that does not fit. From 12 to 28,
    // seven steps leave 16 / 128 = 0.125. If even the minimum does not fit, `small` stays there
    // and the text overflows.
    float small = look.minFontSize;
    float large = flow.fontSize;
    for (int step = 0; step < kShrinkSteps; ++step) {
        flow.fontSize = (small + large) / 2;
        (fits(flow) ? small : large) = flow.fontSize;
    }
    flow.fontSize = small;
    return flow;
}

void TextLayout::Place(const Look& look) {
    // Counts over all layouts, so two arrangements do not share a version.
    static std::uint64_t versions = 0;
    const Flow flow = Shrunk(look);
    const std::vector<Line> lines = BreakLines(flow);
    const Vec2 size = SizeOf(lines, flow);
    const float left = (look.box.x - size.x) * Lead(look.align);
    // Here y points up from the box's lower edge: text 40 high, centred in a box of 100, has its
    // top at 100 - 60 * 0.5 = 70.
    const float top = look.box.y - (look.box.y - size.y) * Lead(look.valign);
    const float margin = look.outline + kOverhang * flow.fontSize;
    block = {.version = ++versions,
             .fontSize = flow.fontSize,
             .color = look.color,
             .outline = look.outline,
             .outlineColor = look.outlineColor,
             .bounds = {{left - margin, top - size.y - margin}, {left + size.x + margin, top + margin}}};

    float baseline = top - Fonts::Ascent() * flow.fontSize;
    for (const Line& line : lines) {
        float pen = (look.box.x - line.width * flow.fontSize) * Lead(look.align);
        for (const Letter& letter : line.letters) {
            block.letters.emplace_back(letter).pen = {pen, baseline};
            pen += letter.advance * flow.fontSize;
        }
        baseline -= Fonts::LineHeight() * flow.lineSpacing * flow.fontSize;
    }
}
