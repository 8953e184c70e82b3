/*
 * Keeps the ordered list of content folders and finds resources in them. FindFile takes the first
 * folder that has the file, so an earlier folder hides the same path in later ones, whereas List
 * merges them all. Locate replaces the whole list, so an Overlay must come after it.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/data/Files.h"
#include "engine/data/Text.h"

namespace fs = std::filesystem;

namespace Resources {
namespace {

// A static inside the function is created on first use, so it does not depend on the order in
// which globals are initialised.
std::vector<std::string>& AllFolders() {
    static std::vector<std::string> folders;
    return folders;
}

bool StaysInside(const fs::path& path) {
    // Whole path steps are compared: "a/../b" is refused, but "a..b" is an ordinary name.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void Locate() {
    // The link leads to the running program, whatever the working directory: /opt/game/bin/game
    // gives /opt/game/share.
    const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    AllFolders() = {share / "content", share / "generated"};
    for (const std::string& folder : AllFolders()) {
        if (!fs::is_directory(folder + "/Resources"))
            throw ContentError("the content folder " + folder + " is missing");
    }
}

void Overlay(std::string contentFolder) {
    AllFolders().insert(AllFolders().begin(), std::move(contentFolder));
}

const std::string& ContentFolder() {
    // Throws std::out_of_range while the list is still empty.
    return AllFolders().at(0);
}

const std::vector<std::string>& Folders() {
    return AllFolders();
}

std::optional<std::string> FindFile(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const std::string& folder : AllFolders()) {
        std::string file = folder + "/Resources/" + std::string(path);
        // With an error code, a path that cannot be examined counts as not found and does not
        // throw.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    // The ending outranks the folder: an .xml file in the last folder is chosen before a .json
    // file in the first. A file that cannot be read passes the turn to the next ending.
    for (const char* ending : {".xml", ".json", ".txt", ".csv"}) {
        const auto file = FindFile(std::string(path) + ending);
        if (const auto bytes = file ? Files::Read(*file) : std::nullopt) return Text::DecodeUtf8(*bytes);
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The set both sorts the paths and drops those that occur in several content folders.
    std::set<std::string> paths;
    for (const std::string& content : AllFolders()) {
        const fs::path root = fs::path(content) / "Resources";
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == ".xml")
                paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Resources
