#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/graphics/Sprite.h"

class AudioClip;

// A named set of assets: the folder "AssetBundles/<name>" of the content folders, or a downloaded zip archive. An asset
// answers to its full path inside the bundle and to its bare file name. Its kind follows from its ending: .mp3 is a
// sound, .png and .jpg are sprites, and anything else is text. A folder of sprites is an atlas.
class Bundle {
public:
    // Nothing, the bytes of a text, a sound or a sprite.
    using Asset = std::variant<std::monostate, std::string, std::shared_ptr<AudioClip>, Sprite>;

    // Null when no content folder has it.
    static std::shared_ptr<Bundle> Open(std::string_view name);
    // Null when the bytes are no zip archive.
    static std::shared_ptr<Bundle> FromZip(std::string_view bytes);

    Asset Load(std::string_view path);
    // These give nothing for an asset that is missing or of another kind.
    std::optional<std::string> LoadText(std::string_view path);
    std::shared_ptr<AudioClip> LoadAudio(std::string_view path);
    Sprite LoadSprite(std::string_view path);
    std::vector<Sprite> LoadAtlas(std::string_view folder);

    // Lets go of every asset; from here on the bundle is empty.
    void Unload() { entries.clear(); }

private:
    struct Entry {
        // Where the bytes are: in a file, or for a downloaded bundle here.
        std::string file;
        std::string bytes;
        // A sound or sprite, once it was asked for.
        Asset decoded;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    Entries::iterator Find(std::string_view path);

    Entries entries;
};

// Which bundles need which: a JSON object from a bundle's name to the names of those that it uses directly.
class BundleManifest {
public:
    // Nothing when the bundle lacks that asset, or it is malformed.
    static std::optional<BundleManifest> Load(Bundle& bundle, const std::string& assetName);

    // Direct and indirect, nearest first, each once and without the bundle itself.
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;

private:
    std::map<std::string, std::vector<std::string>> direct;
};
