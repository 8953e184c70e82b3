#pragma once

#include <boost/describe/enum.hpp>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

BOOST_DEFINE_ENUM_CLASS(TextAlign, Center, Left, Right)
BOOST_DEFINE_ENUM_CLASS(VerticalAlign, Middle, Top, Bottom)
// Which sides of a node follow its content.
BOOST_DEFINE_ENUM_CLASS(Fit, None, Width, Height, Both)

class TextLayout;

// UTF-8 text in the node's rectangle. It understands nested <color=name>, <color=#rrggbb> and <u> tags.
class Label : public Graphic, public Sizer {
public:
    Label();
    ~Label() override;

    std::string text;
    float fontSize = 36;
    TextAlign align = TextAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    // Breaks lines at the node's width.
    bool wrap = false;
    // Text that overflows a rectangle of non-zero size is drawn smaller, down to this size; 0 never shrinks it.
    float minFontSize = 0;
    float lineSpacing = 1;
    // The outline's width in canvas units. Drawn small in pixels, it reaches less far into counters, and round a letter
    // whose lightness is close to the outline's it is thinner.
    float outline = 0;
    Color outlineColor = Color::Rgb(0x2b1b24);
    bool richText = true;
    // The node's Size() follows the text as soon as it is set.
    Fit fit = Fit::None;

    // The room that the text needs, wrapped at the node's width if it wraps.
    Vec2 PreferredSize() const;
    // The text without its tags.
    std::string PlainText() const;

    Vec2 Measure(Vec2 given) const override;
    void Draw(DrawList& list, const DrawContext& context) const override;

private:
    TextLayout& Laid() const;

    mutable std::unique_ptr<TextLayout> layout;
};
