#pragma once

#include <string>
#include <string_view>
#include <vector>

// Locale-free helpers for UTF-8 text.
namespace Text {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Drops a leading byte-order mark and turns malformed sequences into U+FFFD.
std::string DecodeUtf8(std::string_view bytes);
// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
// These change only the letters a to z.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

}  // namespace Text
