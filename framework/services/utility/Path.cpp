/*
 * Normalises and edits paths as text, without looking at the disk. GetUnits cuts a path into units
 * and BuildString joins them again, and the other functions work on the units in between. "." and
 * ".." are ordinary units here and are not resolved.
 */
#include "framework/services/utility/Path.h"

#include <algorithm>

#include "engine/data/Text.h"

namespace Corvane::Utility::Path {

Units GetUnits(std::string_view path) {
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    Units units = Text::Split(slashed, '/');
    // Doubled, leading and trailing separators leave empty units, so "/a//b/" gives "a" and "b".
    std::erase(units, "");
    return units;
}

std::string BuildString(const std::vector<Units>& lists) {
    std::string path;
    for (const Units& units : lists) {
        for (const std::string& unit : units) path += (path.empty() ? "" : "/") + unit;
    }
    return path;
}

std::string RegularPath(std::string_view path) {
    return BuildString({GetUnits(path)});
}

std::string Combine(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    return BuildString({GetUnits(a), GetUnits(b), GetUnits(c), GetUnits(d)});
}

std::string Last(std::string_view path) {
    const Units units = GetUnits(path);
    return units.empty() ? "" : units.back();
}

std::string Back(std::string_view path, int count) {
    Units units = GetUnits(path);
    // The clamp keeps the new size valid: a negative count removes nothing, and one beyond the
    // number of units leaves the empty path.
    units.resize(units.size() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(units)));
    return BuildString({units});
}

}  // namespace Corvane::Utility::Path
