#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace Corvane {

// A value to be written: a number, a text, a flag ("True", "False") or an enumeration (by member name).
class FormatArg {
public:
    FormatArg(std::string_view value) : text(value) {}
    FormatArg(const std::string& value) : text(value) {}
    FormatArg(const char* value) : text(value ? value : "") {}
    template <std::same_as<bool> T>
    FormatArg(T value) : text(value ? "True" : "False") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : kind(Kind::Whole), whole(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : kind(Kind::Single), real(value) {}
    FormatArg(double value) : kind(Kind::Double), real(value) {}
    template <NamedEnum E>
    FormatArg(E value) : text(EnumName(value)) {}

    // A number takes a format: none or "g" (its shortest text), "f2" (decimals), "n0" (with thousands separators),
    // "p1" (per cent), "d2" (leading zeros), "x4", or a pattern such as "00" or "0.##". Halves round away from zero.
    std::string ToString(std::string_view format = {}) const;

private:
    enum class Kind { Text, Whole, Single, Double };

    std::string Shortest() const;

    Kind kind = Kind::Text;
    std::string text;
    std::int64_t whole = 0;
    double real = 0;
};

// The text of a format. A null pointer is a missing format.
struct FormatText {
    FormatText(const char* format) : text(format ? format : ""), missing(!format) {}
    FormatText(std::string_view format) : text(format) {}
    FormatText(const std::string& format) : text(format) {}

    std::string_view text;
    bool missing = false;
};

namespace QuillonUtility::String {

// Fills the placeholders {index[,width][:format]}; a negative width pads on the right, and "{{" and "}}" are braces.
// A malformed format or an index without an argument throws QuillonFrameworkException.
std::string Format(FormatText format, const std::vector<FormatArg>* args);

//     Format("coin_{0}|", coin)      Format("{0:f1}%", chance)
template <std::convertible_to<FormatArg>... Args>
std::string Format(FormatText format, const Args&... args) {
    const std::vector<FormatArg> list{FormatArg(args)...};
    return Format(format, &list);
}

}  // namespace QuillonUtility::String

}  // namespace Corvane

using Corvane::FormatArg;
using Corvane::QuillonUtility::String::Format;
