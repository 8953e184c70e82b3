/*
 * Gathers the assets of a bundle as entries keyed by their path inside it, and decodes them when
 * they are asked for. Open and FromZip fill the entries; Load finds one, reads its bytes and
 * decodes them by ending, and the typed loaders pick their kind out of its result. A decoded sound
 * or sprite stays in its entry for later calls, while text is produced anew each time.
 * BundleManifest reads one such text as JSON and follows the names in it from bundle to bundle.
 */
#include "engine/resources/Bundle.h"

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/Zip.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// The name becomes one step of a folder path, so "..", hidden names and "a/b" are refused.
bool IsPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find('/') == std::string_view::npos;
}

std::string_view FileName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

template <class Kind>
Kind OfKind(const Bundle::Asset& asset) {
    const Kind* wanted = std::get_if<Kind>(&asset);
    return wanted ? *wanted : Kind{};
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string_view name) {
    if (!IsPlainName(name)) return nullptr;
    std::shared_ptr<Bundle> bundle;
    for (const std::string& content : Resources::Folders()) {
        const fs::path folder = fs::path(content) / "AssetBundles" / name;
        if (!fs::is_directory(folder)) continue;
        if (!bundle) bundle = std::make_shared<Bundle>();
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            // emplace leaves an existing entry alone, so for equal paths the folder searched first
            // wins, and later folders only add what it lacks.
            bundle->entries.emplace(file.path().lexically_relative(folder).generic_string(),
                                    Entry{.file = file.path()});
        }
    }
    return bundle;
}

std::shared_ptr<Bundle> Bundle::FromZip(std::string_view bytes) {
    auto bundle = std::make_shared<Bundle>();
    try {
        for (auto& [name, content] : Zip::Unpack(bytes))
            bundle->entries.emplace(name, Entry{.bytes = std::move(content)});
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    return bundle;
}

Bundle::Entries::iterator Bundle::Find(std::string_view path) {
    if (const auto exact = entries.find(path); exact != entries.end()) return exact;
    // Several folders may hold the same file name; the first in path order is taken, so "x.png"
    // finds "a/x.png" before "b/x.png".
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& entry) { return FileName(entry.first) == path; });
}

Bundle::Asset Bundle::Load(std::string_view path) {
    const auto found = Find(path);
    if (found == entries.end()) return {};
    Entry& entry = found->second;
    // Only a successful decoding is kept. After a failed one the entry still holds nothing, and
    // the next call reads and tries again.
    if (!std::holds_alternative<std::monostate>(entry.decoded)) return entry.decoded;

    // An empty `file` marks an entry from an archive. Its bytes are copied here, so the moves
    // below leave the entry's own bytes intact.
    std::optional<std::string> bytes = entry.file.empty() ? entry.bytes : Files::Read(entry.file);
    if (!bytes) return {};
    const fs::path name(found->first);
    // The comparison heeds case: a file ending in ".PNG" is returned as text.
    if (name.extension() == ".mp3") {
        if (auto clip = AudioClip::FromBytes(name.stem(), std::move(*bytes))) entry.decoded = std::move(clip);
    } else if (name.extension() == ".png" || name.extension() == ".jpg") {
        if (const Sprite sprite = Sprite::Decode(name.stem(), std::move(*bytes))) entry.decoded = sprite;
    } else {
        return std::move(*bytes);
    }
    return entry.decoded;
}

std::optional<std::string> Bundle::LoadText(std::string_view path) {
    Asset asset = Load(path);
    if (auto* text = std::get_if<std::string>(&asset)) return std::move(*text);
    return std::nullopt;
}

std::shared_ptr<AudioClip> Bundle::LoadAudio(std::string_view path) {
    return OfKind<std::shared_ptr<AudioClip>>(Load(path));
}

Sprite Bundle::LoadSprite(std::string_view path) {
    return OfKind<Sprite>(Load(path));
}

std::vector<Sprite> Bundle::LoadAtlas(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const auto& [path, entry] : entries) {
        const std::string parent = fs::path(path).parent_path();
        // The folder may be given by full path or last name: "icons" takes in "icons/a.png" and
        // "ui/icons/b.png", but not "icons/big/c.png".
        if (parent != folder && FileName(parent) != folder) continue;
        if (const Sprite sprite = LoadSprite(path)) sprites.push_back(sprite);
    }
    return sprites;
}

std::optional<BundleManifest> BundleManifest::Load(Bundle& bundle, const std::string& assetName) {
    BundleManifest manifest;
    try {
        const Json::Value value = Json::Parse(bundle.LoadText(assetName + ".json").value_or(""));
        if (value.is_null()) return std::nullopt;
        Json::ReadInto(value, manifest.direct);
    } catch (const Json::Error&) {
        return std::nullopt;
    }
    return manifest;
}

// A breadth-first walk in which `reached` is both the queue and the record of what was seen. If A
// uses B and C, B uses D, and D uses A, it grows from A to A, B, C and then D; A is already there,
// so the cycle ends, and the result is B, C, D. The loop goes by index because push_back may move
// the elements.
std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundleName) const {
    std::vector<std::string> reached{bundleName};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const auto listed = direct.find(reached[next]);
        if (listed == direct.end()) continue;
        for (const std::string& name : listed->second) {
            if (std::find(reached.begin(), reached.end(), name) == reached.end()) reached.push_back(name);
        }
    }
    reached.erase(reached.begin());
    return reached;
}
