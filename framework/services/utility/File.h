#pragma once

#include <string>
#include <string_view>

// Whole text files: UTF-8, written with a byte-order mark and read with or without. Failures of the file system throw.
// The "RootDict" forms take a file name in the private data folder.
namespace Corvane::Utility::File {

// The empty text when there is no such file.
std::string ReadFileAllText(const std::string& path);
std::string ReadFileAllTextFromRootDict(const std::string& fileName);
std::string ReadTextRegular(std::string_view bytes);
// Throws QuillonFrameworkException when there is no such file.
std::string ReadFileAllBytes(const std::string& path);

// The file is replaced in one step, so it holds the old text or the new, never a part.
void WriteFileAllText(const std::string& path, std::string_view text);
void WriteFileAllTextToRootDict(const std::string& fileName, std::string_view text);

// Empties the folder, which stays.
void DeleteFromDirectory(const std::string& folder);

// The full path of a file in the private data folder.
std::string RootDictPath(const std::string& fileName);

}  // namespace Corvane::Utility::File
