#pragma once

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <string_view>

// Decimal numbers of 28 significant digits. This header is slow to compile: include it from source files only.
namespace Corvane::Utility::Decimal {

inline constexpr unsigned kDigits = 28;
using Value =
    boost::multiprecision::number<boost::multiprecision::cpp_dec_float<kDigits>, boost::multiprecision::et_off>;

// Like Double::Parse, but it takes a trailing sign and no exponent.
Value Parse(std::string_view text);

}  // namespace Corvane::Utility::Decimal
