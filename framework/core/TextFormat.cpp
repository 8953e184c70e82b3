/*
 * Expands format strings with numbered placeholders. Format walks the text, and AppendPlaceholder
 * splits each placeholder into index, width and format, then has the argument write itself.
 * Numbers first become their shortest decimal text, and Decimal rounds, groups and pads those
 * digits. Malformed input throws through ThrowInvalidFormat. The result is built in a buffer that
 * each thread keeps for itself.
 */
#include "framework/core/TextFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "framework/core/QuillonFrameworkException.h"

namespace Corvane {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr std::size_t kBuilderCapacity = 1024;

[[noreturn]] void ThrowInvalidFormat() {
    throw QuillonFrameworkException("Format is invalid.");
}

int ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number: empty text, spaces, a plus sign, trailing characters
    // and overflow all throw. A minus sign is accepted, so callers check the range.
    if (error != std::errc{} || end != text.data() + text.size()) ThrowInvalidFormat();
    return value;
}

void PadLeft(std::string& text, std::size_t width, char filler) {
    if (text.size() < width) text.insert(0, width - text.size(), filler);
}

// A number as its decimal digits. Rounding these, rather than the binary value, takes 0.15f to "0.2".
class Decimal {
public:
    explicit Decimal(std::string_view plain) : negative(plain.starts_with('-')) {
        if (negative) plain.remove_prefix(1);
        // "-12.5" becomes negative, digits "125" and point 2. Without a dot, point is the length
        // and the erase below removes nothing.
        point = std::min(plain.find('.'), plain.size());
        digits = plain;
        digits.erase(point, 1);
    }

    Decimal& ToPercent() {
        // Moves the point two places and fills up with zeros: 0.5 is "05" with point 1, then "050"
        // with point 3, which is 50.
        point += 2;
        digits.resize(std::max(digits.size(), point), '0');
        return *this;
    }

    std::string Write(std::size_t minWhole, std::size_t minDecimals, std::size_t maxDecimals, bool grouped) {
        Round(maxDecimals);
        const std::size_t firstNonZero = digits.find_first_not_of('0');
        // Leading zeros are dropped, so 0.5 has an empty whole part until minWhole pads it.
        std::string whole = firstNonZero < point ? digits.substr(firstNonZero, point - firstNonZero) : "";
        PadLeft(whole, minWhole, '0');
        // Works from the right: "1234567" becomes "1234,567", then "1,234,567".
        for (std::size_t at = whole.size(); grouped && at > 3;) whole.insert(at -= 3, ",");
        // Round has left exactly maxDecimals digits after the point; trailing zeros beyond
        // minDecimals go next.
        std::string decimals = digits.substr(point);
        while (decimals.size() > minDecimals && decimals.back() == '0') decimals.pop_back();
        // A value that rounds to zero loses its sign: -0.001 with two decimals gives "0.00".
        const bool withSign = negative && firstNonZero != std::string::npos;
        return (withSign ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
    }

private:
    void Round(std::size_t decimals) {
        const std::size_t kept = point + decimals;
        // Only the first dropped digit decides, and a 5 rounds away from zero. For 2.996 with two
        // decimals, "299" is kept and the 6 carries, giving "300", or 3.00.
        bool carry = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept, '0');
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (!carry) return;
        // The carry ran through every digit: 9.996 leaves "000", which becomes "1000" with point
        // 2, or 10.00.
        digits.insert(0, "1");
        ++point;
    }

    bool negative;
    std::string digits;
    std::size_t point;
};

// In a pattern '0' is a digit and '#' one that is left out when it adds nothing. Text around the digits stays.
std::string WritePattern(Decimal number, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) ThrowInvalidFormat();
    const std::size_t end = pattern.find_last_of("0#") + 1;
    // The span from the first to the last digit mark sets the layout. "#,##0.00" asks for one
    // whole digit, two decimals and grouping, so 1234.5 gives "1,234.50".
    const std::string_view places = pattern.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // Without a dot, whole is all of places, and the min keeps the start within range, so decimals
    // is empty.
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    if (pattern.find('%') != std::string_view::npos) number.ToPercent();
    const auto count = [](std::string_view text, char c) {
        return static_cast<std::size_t>(std::ranges::count(text, c));
    };
    return std::string(pattern.substr(0, first)) +
           number.Write(count(whole, '0'), count(decimals, '0'), decimals.size(), count(whole, ',') > 0) +
           std::string(pattern.substr(end));
}

template <class Real>
std::string PlainText(Real value) {
    std::array<char, 400> buffer;  // the longest double, written out
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string& CheckCachedStringBuilder() {
    thread_local std::string s_CachedStringBuilder;
    s_CachedStringBuilder.reserve(kBuilderCapacity);
    return s_CachedStringBuilder;
}

// `placeholder` is what stands between the braces.
void AppendPlaceholder(std::string& out, std::string_view placeholder, const std::vector<FormatArg>& args) {
    // Split at the colon first, so a comma in the format itself, as in "0:#,##0", is not taken for
    // a width. "0,8:f2" means argument 0, width 8 and format "f2".
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = static_cast<std::size_t>(ParseWhole(head.substr(0, comma)));
    // Also catches a negative index, which the cast has turned into a huge number.
    if (index >= args.size()) ThrowInvalidFormat();
    const std::string text = args[index].ToString(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
    const int width = comma == std::string_view::npos ? 0 : ParseWhole(head.substr(comma + 1));
    // A negative width aligns to the left, a positive one to the right. Longer text is not cut.
    out += width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatArg::Shortest() const {
    if (kind == Kind::Whole) return std::to_string(whole);
    // Narrowed back to float first; as a double, 0.1f would show digits such as
    // 0.10000000149011612.
    return kind == Kind::Single ? PlainText(static_cast<float>(real)) : PlainText(real);
}

std::string FormatArg::ToString(std::string_view format) const {
    if (kind == Kind::Text) return text;
    if (std::isnan(real)) return "NaN";
    if (std::isinf(real)) return real > 0 ? "Infinity" : "-Infinity";
    if (format.empty() || format == "g" || format == "G") return Shortest();

    Decimal number(Shortest());
    // isalpha is undefined for negative values, which a plain char can hold for non-ASCII bytes.
    const auto letter = static_cast<unsigned char>(format.front());
    if (!std::isalpha(letter)) return WritePattern(number, format);
    const int given = format.size() > 1 ? ParseWhole(format.substr(1)) : 0;
    if (given < 0) ThrowInvalidFormat();
    // "f" alone gives two decimals, "f0" none.
    const auto places = static_cast<std::size_t>(format.size() > 1 ? given : kDefaultDecimals);
    switch (std::tolower(letter)) {
        case 'f': return number.Write(1, places, places, false);
        case 'n': return number.Write(1, places, places, true);
        case 'p': return number.ToPercent().Write(1, places, places, true) + "%";
        // The number is a minimum of digits here: "d5" writes 42 as "00042". At least one digit is
        // asked for, so zero is "0".
        case 'd': return number.Write(static_cast<std::size_t>(std::max(given, 1)), 0, 0, false);
        case 'x':
            if (kind != Kind::Whole) ThrowInvalidFormat();
            return letter == 'x' ? fmt::format("{:0{}x}", whole, given) : fmt::format("{:0{}X}", whole, given);
        default: ThrowInvalidFormat();
    }
}

std::string QuillonUtility::String::Format(FormatText format, const std::vector<FormatArg>* args) {
    if (format.missing) ThrowInvalidFormat();
    if (!args) throw QuillonFrameworkException("Args is invalid.");

    std::string& out = CheckCachedStringBuilder();
    out.clear();
    for (std::string_view rest = format.text; !rest.empty();) {
        std::size_t used = 1;
        // Doubled braces are tested before single ones, so "{{0}}" comes out as "{0}" and is not
        // read as a placeholder.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            used = 2;
        } else if (rest.front() == '{') {
            const std::size_t close = rest.find('}');
            if (close == std::string_view::npos) ThrowInvalidFormat();
            AppendPlaceholder(out, rest.substr(1, close - 1), *args);
            // Skips both braces: in "{0}" the closing one is at 2, so 3 characters are used.
            used = close + 1;
        } else if (rest.front() == '}') {
            ThrowInvalidFormat();
        } else {
            // Copying byte by byte keeps UTF-8 intact, as no byte of a multibyte character equals
            // a brace.
            out += rest.front();
        }
        rest.remove_prefix(used);
    }
    // Returns a copy, as the next Format on this thread clears the buffer.
    return out;
}

}  // namespace Corvane
