#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A content file is missing or malformed. The message is one line, with the file and line where there is one.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The built-in resources: the files below "Resources" in the content folders.
namespace Resources {

// Uses ../share/content and ../share/generated, seen from the program. Throws ContentError when they are missing.
void Locate();
// Adds a folder that is searched before the others; tests lay their fixtures over the game's content.
void Overlay(std::string contentFolder);
// The folder that holds "Resources" and "AssetBundles": the last overlay, or else the game's own.
const std::string& ContentFolder();
// All content folders, in the order in which they are searched.
const std::vector<std::string>& Folders();

// The full path of a resource given with its ending ("Sprites.xml"). Paths that climb out of the folder find nothing.
std::optional<std::string> FindFile(std::string_view path);
// A text resource given without its ending ("Config/skillConfig"), read afresh, without a byte-order mark.
std::optional<std::string> LoadText(std::string_view path);
// The XML resources below a folder at any depth, sorted, as paths without the ending.
std::vector<std::string> List(std::string_view folder);

}  // namespace Resources
