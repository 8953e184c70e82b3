#pragma once

#include <string_view>

// Number text with "." as the decimal point and "," allowed between digit groups. The empty text is 0. Bad text is
// logged and throws QuillonFrameworkException.
namespace Corvane::Utility {

namespace Float {
float Parse(std::string_view text);
}

namespace Double {
double Parse(std::string_view text);
}

}  // namespace Corvane::Utility
