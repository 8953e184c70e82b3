/*
 * Turns colour text into a Color, trying the named colours first and then hexadecimal digits after
 * a '#'. Names must match exactly, in lower case.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"brown", 0xa52a2a},  {"cyan", 0x00ffff},    {"gray", 0x808080},
    {"green", 0x008000},  {"grey", 0x808080}, {"lime", 0x00ff00},   {"magenta", 0xff00ff}, {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},  {"silver", 0xc0c0c0}, {"white", 0xffffff},   {"yellow", 0xffff00}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Rgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // from_chars stops at the first character that is no hex digit, so "#12x" is caught by the end
    // check and a lone "#" by the error.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits apart, then doubles each: f80 becomes 0f0800, and times 0x11
        // gives ff8800.
        case 3: return Rgb(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
        case 6: return Rgb(value);
        case 8: return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
        default: return std::nullopt;
    }
}
