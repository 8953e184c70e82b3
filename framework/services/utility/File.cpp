/*
 * Reads and writes whole files, by full path or by name inside the saves folder. Text reads go
 * through ReadTextRegular for decoding, and text writes put the byte-order mark in front, while
 * ReadFileAllBytes returns the content undecoded. A missing file is an empty text to the text
 * readers but an error to the byte reader.
 */
#include "framework/services/utility/File.h"

#include <filesystem>
#include <vector>

#include "engine/data/Files.h"
#include "engine/data/Text.h"
#include "engine/platform/Application.h"
#include "framework/core/QuillonFrameworkException.h"

namespace fs = std::filesystem;

namespace Corvane::Utility::File {

std::string RootDictPath(const std::string& fileName) {
    return Application::SavesFolder() + "/" + fileName;
}

std::string ReadTextRegular(std::string_view bytes) {
    return Text::DecodeUtf8(bytes);
}

std::string ReadFileAllText(const std::string& path) {
    return ReadTextRegular(Files::Read(path).value_or(""));
}

std::string ReadFileAllTextFromRootDict(const std::string& fileName) {
    return ReadFileAllText(RootDictPath(fileName));
}

std::string ReadFileAllBytes(const std::string& path) {
    auto bytes = Files::Read(path);
    if (!bytes) throw QuillonFrameworkException("File Not Found");
    // Moving out of the optional avoids copying the whole file.
    return std::move(*bytes);
}

void WriteFileAllText(const std::string& path, std::string_view text) {
    Files::Write(path, std::string(Text::kByteOrderMark).append(text));
}

void WriteFileAllTextToRootDict(const std::string& fileName, std::string_view text) {
    // The folder may have been deleted while the game runs.
    Files::CreateFolder(Application::SavesFolder());
    WriteFileAllText(RootDictPath(fileName), text);
}

void DeleteFromDirectory(const std::string& folder) {
    // A missing folder, or a path that names a file, is left alone.
    if (!fs::is_directory(folder)) return;
    // The paths are collected before anything is deleted, because it is unspecified whether a
    // running directory iterator notices entries removed meanwhile.
    const std::vector<fs::path> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    for (const fs::path& entry : entries) fs::remove_all(entry);
}

}  // namespace Corvane::Utility::File
