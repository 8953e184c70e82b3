#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumNames.h"

// Numbers from and to text, the same on every device. White space around the number and a leading sign are allowed;
// anything else, a value out of range, "nan" and "inf" give nothing.
namespace Numbers {

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

// The shortest text that reads back to the same value: "0.8", "1".
std::string ShortestText(float value);
std::string ShortestText(double value);

// Any of the above, or a named enumeration by number or member name.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (NamedEnum<T>) {
        const std::optional<int> number = ParseInt(text);
        return number ? static_cast<T>(*number) : ParseEnum<T>(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return ParseInt64(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else if constexpr (std::is_same_v<T, double>) {
        return ParseDouble(text);
    } else {
        static_assert(std::is_same_v<T, std::string>);
        return std::string(text);
    }
}

// Throws std::invalid_argument for a text that does not convert.
template <class T>
T Parse(std::string_view text) {
    std::optional<T> value = TryParse<T>(text);
    if (!value) throw std::invalid_argument("The text '" + std::string(text) + "' is not in a correct format");
    return *std::move(value);
}

}  // namespace Numbers
