#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/TextBlock.h"
#include "engine/ui/Label.h"

// A label's text in letters and lines. Each step is redone only when what it depends on has changed.
class TextLayout {
public:
    // The room that the text needs in a node of that width.
    Vec2 PreferredSize(const Label& label, float width);
    // The text inside a box whose lower left corner is the origin.
    const TextBlock& Arranged(const Label& label, Vec2 box);

private:
    struct Line {
        std::span<const Letter> letters;
        // As a share of the font size.
        float width;
    };
    struct Flow {
        float fontSize;
        // 0 when lines are not broken.
        float wrapWidth;
        float lineSpacing;
        bool operator==(const Flow&) const = default;
    };
    struct Look {
        Flow flow;
        Vec2 box;
        float minFontSize;
        TextAlign align;
        VerticalAlign valign;
        Color color;
        float outline;
        Color outlineColor;
        bool operator==(const Look&) const = default;
    };

    static Flow FlowOf(const Label& label, float width);
    static Vec2 SizeOf(const std::vector<Line>& lines, const Flow& flow);
    void Shape(const Label& label);
    std::vector<Line> BreakLines(const Flow& flow) const;
    std::size_t LineEnd(std::size_t begin, float room) const;
    Flow Shrunk(const Look& look) const;
    void Place(const Look& look);

    std::string text;
    bool richText = false;
    std::vector<Letter> letters;

    std::optional<Flow> measuredFor;
    Vec2 preferredSize;

    std::optional<Look> arrangedFor;
    TextBlock block;
};
