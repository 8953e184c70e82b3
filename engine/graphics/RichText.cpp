/*
 * Turns marked-up text into styled runs, and UTF-8 bytes into characters. ParseRichText goes from
 * one opening bracket to the next and hands what the brackets enclose to OpenTags, which holds the
 * tags open at that point and so the style of the run that follows. DecodeUtf8 works on its own.
 */
#include "engine/graphics/RichText.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view kColorTag = "color=";
constexpr char32_t kReplacement = 0xfffd;

class OpenTags {
public:
    // False when the text between the brackets is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "u") {
            ++underlines;
        } else if (tag == "/u") {
            underlines = std::max(0, underlines - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with(kColorTag)) {
            const std::optional<Color> color = Color::Parse(Unquoted(tag.substr(kColorTag.size())));
            // An unreadable colour repeats the one around it, so that its closing tag takes away
            // this entry and not the outer colour.
            colors.push_back(color ? color : InnerColor());
        } else {
            return false;
        }
        return true;
    }

    TextRun Run() const { return {{}, InnerColor(), underlines > 0}; }

private:
    static std::string_view Unquoted(std::string_view text) {
        return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
    }
    std::optional<Color> InnerColor() const { return colors.empty() ? std::nullopt : colors.back(); }

    std::vector<std::optional<Color>> colors;
    int underlines = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    OpenTags tags;
    std::vector<TextRun> runs{tags.Run()};
    std::size_t runStart = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find_first_of("<>", open + 1);
        // A bracket that meets another before it closes stays in the text, and the search resumes
        // at that other one.
        if (close == text.npos || text[close] != '>' || !tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        runs.back().text = text.substr(runStart, open - runStart);
        runs.push_back(tags.Run());
        runStart = close + 1;
    }
    runs.back().text = text.substr(runStart);
    return runs;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // 0xe2 begins with three ones: its low four bits start the character, and two more bytes
        // are due. Exactly one leading one marks a continuation byte without a lead.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int missing = std::max(0, length - 1);
        for (; missing > 0 && at < text.size() && (text[at] & 0xc0) == 0x80; --missing) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        decoded += missing == 0 && length != 1 && length <= 4 ? character : kReplacement;
    }
    return decoded;
}
