/*
 * Finds sprites by path or folder and gives out handles to their descriptions. Each lookup goes
 * through one shared index, which first reads the Sprites.xml of content folders added since the
 * last one. Downloaded pictures are kept in the same store but not under a path, so lookups do not
 * find them.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/graphics/Bitmap.h"
#include "engine/resources/ContentXml.h"
#include "engine/resources/Resources.h"

namespace {

// The sprites of all content folders. Entries are never removed, because handles point at them.
class SpriteIndex {
public:
    using ByPath = std::map<std::string, const SpriteInfo*, std::less<>>;

    const ByPath& Current() {
        if (folders != Resources::Folders()) Read();
        return byPath;
    }
    // A deque leaves its elements in place as it grows, so the pointers given out earlier stay
    // good.
    const SpriteInfo* Keep(SpriteInfo info) { return &infos.emplace_back(std::move(info)); }

private:
    // Folders are only ever added, and a new one lies over those already read.
    void Read() {
        const std::vector<std::string>& wanted = Resources::Folders();
        // From last to first: when two new folders have the same path, the one listed earlier is
        // read later and replaces the other's entry.
        for (auto folder = wanted.rbegin(); folder != wanted.rend(); ++folder) {
            if (std::ranges::find(folders, *folder) == folders.end()) ReadFolder(*folder + "/Resources/");
        }
        // Set only after the reading, so if that throws, the next lookup tries again.
        folders = wanted;
    }

    void ReadFolder(const std::string& resources) {
        if (!std::filesystem::exists(resources + "Sprites.xml")) return;
        const ContentXml xml(resources + "Sprites.xml");
        for (const pugi::xml_node element : xml.Root().children("Sprite")) {
            const std::string path = xml.Required(element, "name");
            const auto size = xml.Numbers(element, xml.Required(element, "size"), 2);
            const auto slice = xml.Numbers(element, element.attribute("slice").as_string("0 0 0 0"), 4);
            // The renderer's SpriteZoom divides by both sides.
            if (size[0] <= 0 || size[1] <= 0) xml.Fail(element, "the sprite has no area");
            byPath[path] = Keep({path,
                                 {size[0], size[1]},
                                 {slice[0], slice[1], slice[2], slice[3]},
                                 (resources + "Pictures/").append(path).append(".png")});
        }
    }

    std::vector<std::string> folders;
    std::deque<SpriteInfo> infos;
    ByPath byPath;
};

SpriteIndex& Index() {
    static SpriteIndex index;
    return index;
}

// Sorts "frame2" before "frame10".
auto NumberOrder(Sprite sprite) {
    // Both names have the stem "frame", so the shorter path, with 6 characters against 7, comes
    // first.
    const std::string_view path = sprite.Info()->path;
    const std::size_t digits = path.find_last_not_of("0123456789") + 1;
    return std::tuple(path.substr(0, digits), path.size(), path);
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    const SpriteIndex::ByPath& all = Index().Current();
    const auto found = all.find(path);
    return found == all.end() ? Sprite() : Sprite(found->second);
}

std::vector<Sprite> Sprite::LoadFolder(std::string_view folder) {
    // With the slash, "ui" does not take in "ui2/panel".
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    const SpriteIndex::ByPath& all = Index().Current();
    std::vector<Sprite> sprites;
    for (auto at = all.lower_bound(prefix); at != all.end() && at->first.starts_with(prefix); ++at) {
        sprites.emplace_back(at->second);
    }
    std::ranges::sort(sprites, {}, NumberOrder);
    return sprites;
}

Sprite Sprite::Decode(std::string name, std::string bytes) {
    // Decoded here only to check the bytes and learn the size, one canvas unit for each pixel;
    // what is kept is the bytes. Every call adds an entry, even for the same picture.
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap) return {};
    const Vec2 size{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
    return Sprite(Index().Keep({.path = std::move(name), .size = size, .encoded = std::move(bytes)}));
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path.
    return info ? info->path.substr(info->path.rfind('/') + 1) : std::string();
}
