#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths as sequences of units: the non-empty runs between '/' and '\'. Units are joined with '/', and a leading
// separator is not kept.
namespace Corvane::Utility::Path {

using Units = std::vector<std::string>;

Units GetUnits(std::string_view path);
std::string BuildString(const std::vector<Units>& lists);
std::string RegularPath(std::string_view path);
std::string Combine(std::string_view a, std::string_view b, std::string_view c = {}, std::string_view d = {});
std::string Last(std::string_view path);
// Without its last units.
std::string Back(std::string_view path, int count = 1);

}  // namespace Corvane::Utility::Path
