#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files as bytes. Failures throw std::system_error, naming the path.
namespace Files {

enum class Access { Shared = 0644, OwnerOnly = 0600 };

// True for a file, not for a folder.
bool Exists(const std::string& path);
// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
// Writes beside the file, flushes and renames: a kill or a full disk leaves the old bytes or the new, never a part.
void Write(const std::string& path, std::string_view bytes, Access access = Access::Shared);
// Does nothing when there is no such file.
void Remove(const std::string& path);
// Renames a damaged file to "<path>.damaged", or ".damaged2" and so on when that is taken. Returns the new path.
std::string SetAside(const std::string& path);
// With its missing parents.
void CreateFolder(const std::string& path);

}  // namespace Files
