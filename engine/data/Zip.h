#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Reads zip archives. One that is missing or damaged throws std::runtime_error.
namespace Zip {

// The first entry of exactly that name in an archive file.
std::optional<std::string> ReadEntry(const std::string& archivePath, std::string_view entryName);
// Every file of an archive in memory, by name.
std::map<std::string, std::string> Unpack(std::string_view archiveBytes);

}  // namespace Zip
