/*
 * Converts numbers through std::from_chars and std::to_chars, which ignore the locale, with one
 * template for parsing and one for writing behind the typed functions.
 */
#include "engine/data/Numbers.h"

#include <charconv>
#include <cmath>

#include "engine/data/Text.h"

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Text::Trim(text);
    // std::from_chars takes "-5" but not "+5", so the plus goes; "+-5" keeps it and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    // A stop before the end means trailing text, as in "12px"; std::isfinite refuses "inf" and
    // "nan", which from_chars accepts for real types.
    if (error != std::errc{} || stop != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
std::string Shortest(T value) {
    char text[32];
    // to_chars writes no ending zero, so its end pointer bounds the string. The longest double
    // takes 24 characters.
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

}  // namespace

std::optional<int> Numbers::ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> Numbers::ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> Numbers::ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> Numbers::ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> Numbers::ParseBool(std::string_view text) {
    const std::string word = Text::Lower(Text::Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string Numbers::ShortestText(float value) {
    return Shortest(value);
}

std::string Numbers::ShortestText(double value) {
    return Shortest(value);
}
