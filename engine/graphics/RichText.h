#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

// A stretch of text between tags.
struct TextRun {
    std::string_view text;
    // Nothing for the label's own colour.
    std::optional<Color> color;
    bool underlined = false;
};

// Splits text at its <color=...> and <u> tags, which may nest. Anything else in angle brackets is ordinary text. The
// runs point into `text`.
std::vector<TextRun> ParseRichText(std::string_view text);

// Bytes that are not UTF-8 become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
