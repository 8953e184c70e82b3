#pragma once

#include <string>
#include <string_view>

namespace Corvane::Utility::Ecryption {

// 32 upper-case hexadecimal digits.
std::string MD5(std::string_view text);

}  // namespace Corvane::Utility::Ecryption
