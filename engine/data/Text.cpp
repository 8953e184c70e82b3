/*
 * Decodes, trims, splits and changes the case of text byte by byte, without the locale. DecodeUtf8
 * takes one sequence at a time from FirstSequence and copies it or puts a replacement character in
 * its place. Upper and Lower shift ASCII letters and leave other bytes alone, while Trim returns a
 * view into the caller's text, which must outlive it.
 */
#include "engine/data/Text.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

struct Sequence {
    std::size_t length;
    bool wellFormed;
};

// The first character, or the longest start of one.
Sequence FirstSequence(std::string_view bytes) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return {1, true};
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could start only overlong forms.
    if (lead < 0xC2 || lead > 0xF4) return {1, false};

    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    for (std::size_t i = 1; i < length; ++i) {
        // A missing byte counts as 0, which is outside each range, so a text cut short ends as
        // malformed.
        const unsigned char next = i < bytes.size() ? bytes[i] : 0;
        // E2 82 41 stops at i = 2: the first two bytes become one replacement character and the
        // "A" is read afresh.
        if (next < low || next > high) return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

std::string MoveLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c <= from + ('z' - 'a')) c = static_cast<char>(c - from + to);
    }
    return result;
}

}  // namespace

std::string Text::DecodeUtf8(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = FirstSequence(bytes);
        text += sequence.wellFormed ? bytes.substr(0, sequence.length) : kReplacementCharacter;
        bytes.remove_prefix(sequence.length);
    }
    return text;
}

std::string_view Text::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Text::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find(separator);
        // "a,,b" split at commas gives "a", "" and "b"; an empty text gives one empty part.
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string Text::Upper(std::string_view text) {
    return MoveLetters(text, 'a', 'A');
}

std::string Text::Lower(std::string_view text) {
    return MoveLetters(text, 'A', 'a');
}
