/*
 * Measures and draws text through a TextLayout that is created on first use and then kept. Measure
 * lets the text decide the sides chosen by `fit`, and Draw passes the arranged block to the draw
 * list.
 */
#include "engine/ui/Label.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RichText.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TextLayout.h"

REGISTER_COMPONENT(Label, Graphic, text, fontSize, align, valign, wrap, minFontSize, lineSpacing, outline, outlineColor,
                   richText, fit)

Label::Label() = default;
// Defined here because the unique_ptr needs the complete TextLayout to delete it.
Label::~Label() = default;

TextLayout& Label::Laid() const {
    if (!layout) layout = std::make_unique<TextLayout>();
    return *layout;
}

Vec2 Label::PreferredSize() const {
    // A width of 0 stands for no wrapping.
    return Laid().PreferredSize(*this, wrap ? GetNode()->Size().x : 0);
}

std::string Label::PlainText() const {
    if (!richText) return text;
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

Vec2 Label::Measure(Vec2 given) const {
    if (fit == Fit::None) return given;
    const Vec2 needed = Laid().PreferredSize(*this, given.x);
    // Fit::Height with 300 by 50 given and 280 by 90 needed yields 300 by 90.
    return {fit == Fit::Height ? given.x : needed.x, fit == Fit::Width ? given.y : needed.y};
}

void Label::Draw(DrawList& list, const DrawContext& context) const {
    if (text.empty() || !(fontSize > 0)) return;
    const Rect rect = GetNode()->LocalRect();
    // The quad carries only a pointer to this block, which is why it must not be a local copy.
    const TextBlock& block = Laid().Arranged(*this, rect.Size());
    // The label's own colour is in the block: it must not tint the outline or the tagged words.
    list.Add({.toCanvas = context.toCanvas * Affine{.origin = rect.min},
              .rect = block.bounds,
              .shown = block.bounds,
              .color = stateTint.WithAlpha(context.color.a),
              .greyscale = greyscale,
              .text = &block});
}
