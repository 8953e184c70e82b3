/*
 * Turns number text into float, double or decimal values. The three Parse functions share
 * ParseOrReport, which trims the text, drops its group commas and hands it to the reader for the
 * type. A reader reports bad text by throwing, and that is logged and rethrown as the framework's
 * exception.
 */
#include "framework/services/utility/Parse.h"

#include "engine/data/Numbers.h"
#include "engine/data/Text.h"
#include "framework/core/Log.h"
#include "framework/core/QuillonFrameworkException.h"
#include "framework/services/utility/Decimal.h"

namespace Corvane::Utility {
namespace {

constexpr const char* kDecimalDigits = "0123456789";
constexpr const char* kLargestDecimal = "79228162514264337593543950335";

// Commas count only after the first digit and before the fraction or exponent.
std::string WithoutGroupSeparators(std::string_view text) {
    const std::size_t firstDigit = text.find_first_of(kDecimalDigits);
    const std::size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without a digit, firstDigit is npos and the commas stay for the reader to judge. Without
        // a fraction or exponent, wholeEnd is npos and the commas after the first digit go.
        // "1,234.5" becomes "1234.5", while "1.2,3" keeps its comma.
        if (text[i] != ',' || i < firstDigit || i > wholeEnd) plain += text[i];
    }
    return plain;
}

Decimal::Value ReadDecimal(std::string_view text) {
    std::string number(text);
    // A trailing sign moves to the front, so "5-" is read as "-5".
    if (text.ends_with('-') || text.ends_with('+')) std::rotate(number.begin(), number.end() - 1, number.end());
    // The trim test catches a space that the moved sign uncovers: "5 -" has become "-5 ".
    if (number.find_first_of("eE") != std::string::npos || Text::Trim(number) != number ||
        !Numbers::ParseDouble(number)) {
        throw std::invalid_argument("The text is not a decimal number");
    }
    const Decimal::Value value(number);
    if (abs(value) > Decimal::Value(kLargestDecimal)) throw std::out_of_range("The decimal number is out of range");
    // Scientific form has one digit before the point, so this rounds to kDigits significant
    // digits.
    return Decimal::Value(value.str(Decimal::kDigits - 1, std::ios::scientific));
}

template <class T>
T ParseOrReport(std::string_view text, T (*read)(std::string_view), const char* logPrefix, const char* message) {
    // Only a text that is empty before trimming counts as 0; one of mere spaces goes on to the
    // reader.
    if (text.empty()) return 0;
    try {
        return read(WithoutGroupSeparators(Text::Trim(text)));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error(std::string(logPrefix).append(text));
        throw QuillonFrameworkException(message);
    }
}

}  // namespace

float Float::Parse(std::string_view text) {
    return ParseOrReport(text, Numbers::Parse<float>, "Float.Parse异常, FloatText:", "Float.Parse异常");
}

double Double::Parse(std::string_view text) {
    return ParseOrReport(text, Numbers::Parse<double>, "Double.Parse异常, DoubleText:", "Double.Parse异常");
}

Decimal::Value Decimal::Parse(std::string_view text) {
    return ParseOrReport(text, ReadDecimal, "Decimal.Parse异常, DecimalText:", "Decimal.Parse异常");
}

}  // namespace Corvane::Utility
