/*
 * Holds small helpers for drawing distinct numbers and for taking text apart. The draws list their
 * candidates first and then remove each chosen one from the pool. The text functions cut strings
 * at separators, brackets or commas and trim or convert the pieces.
 */
#include "framework/services/utility/Utility.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/data/Numbers.h"
#include "engine/data/Text.h"

namespace Corvane::Utility {
namespace {

// The numbers from minimum to below maximum, ascending, without the excluded ones. It is empty
// when the minimum is not below the maximum.
std::vector<int> Candidates(int minimum, int maximum, const std::vector<int>& excluded) {
    std::vector<int> candidates;
    for (int value = minimum; value < maximum; ++value) {
        if (std::ranges::find(excluded, value) == excluded.end()) candidates.push_back(value);
    }
    return candidates;
}

// Takes the pool by value, since it erases each drawn number to avoid repeats. It stops early when
// the pool runs out, and a count of 0 or less draws nothing.
std::vector<int> DrawFrom(std::vector<int> pool, int count) {
    std::vector<int> drawn;
    for (; count > 0 && !pool.empty(); --count) {
        const auto chosen = pool.begin() + ::Random::Range(0, static_cast<int>(pool.size()));
        drawn.push_back(*chosen);
        pool.erase(chosen);
    }
    return drawn;
}

std::string WithoutOuterQuotes(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    return std::string(cell);
}

}  // namespace

bool IsPassProbability(int percentage) {
    // With draws of 1 to 99, 0 never passes and 99 or more always does.
    return percentage >= ::Random::Range(1, 100);
}

std::vector<int> GetRandomNum(int minimum, int maximum, int count) {
    return DrawFrom(Candidates(minimum, maximum, {}), count);
}

std::vector<int> GetRandomNum(int minimum, int maximum, int count, const std::vector<int>& excluded) {
    const std::vector<int> candidates = Candidates(minimum, maximum, excluded);
    // For 1 to below 5 without 2, the candidates are 1, 3 and 4. A count of 3 returns them as they
    // are, without a draw, and a count of 2 draws two in random order.
    return count >= std::ssize(candidates) ? candidates : DrawFrom(candidates, count);
}

std::string BuildVector(const std::vector<int>& values) {
    std::string text;
    for (const int value : values) text.append(text.empty() ? "" : "|").append(std::to_string(value));
    return "[" + text + "]";
}

std::vector<int> ParseVector(std::string_view text) {
    text = Text::Trim(text);
    // At least one character must stand between the brackets, so "[]" throws.
    if (text.size() < 3 || !text.starts_with('[') || !text.ends_with(']'))
        throw std::runtime_error("ParseVector Error");
    std::vector<int> values;
    for (const auto& part : Text::Split(text.substr(1, text.size() - 2), '|'))
        values.push_back(Numbers::Parse<int>(part));
    return values;
}

std::optional<std::vector<std::string>> Split_Trim(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (const std::string& part : Text::Split(text, separator)) {
        if (const auto trimmed = Text::Trim(part); !trimmed.empty()) parts.emplace_back(trimmed);
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

std::vector<std::string> SplitSubStringsAround(char left, char right, std::string_view text) {
    std::vector<std::string> parts;
    for (std::size_t open = text.find(left); open != std::string_view::npos;) {
        // Searching from open + 1 lets both characters be the same. Pairs do not nest: "(a(b)c)"
        // gives "a(b". A left character that is never closed ends the search.
        const std::size_t close = text.find(right, open + 1);
        if (close == std::string_view::npos) break;
        parts.emplace_back(text.substr(open + 1, close - open - 1));
        open = text.find(left, close + 1);
    }
    if (parts.empty()) parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitOfCsv(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A doubled quote flips the state twice and so leaves it unchanged. In a,"b,c",d the comma
        // between b and c does not split.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] != ',' || quoted) continue;
        cells.push_back(WithoutOuterQuotes(line.substr(start, i - start)));
        start = i + 1;
    }
    // No comma follows the last cell, so it is added here. An empty line thus gives one empty
    // cell.
    cells.push_back(WithoutOuterQuotes(line.substr(start)));
    return cells;
}

float ConvertPercent(std::string_view text) {
    text = Text::Trim(text);
    // Without a percent sign rfind gives npos and the whole text is read, so "50" is 0.5 just like
    // "50%".
    return text.empty() ? 0 : Numbers::Parse<float>(text.substr(0, text.rfind('%'))) / 100;
}

}  // namespace Corvane::Utility
