/*
 * Caches atlases under a key made of source, bundle and path, and sprites under their bare names.
 * Loading an atlas also registers its sprites by name, so GetSprite finds them without knowing
 * where they came from, and removing the atlas takes those names out again. All sources share one
 * set of sprite names.
 */
#include "framework/services/SpriteManager.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "framework/services/AssetsManager.h"
#include "framework/services/utility/Path.h"

using Corvane::AssetsManager;

namespace {

// The prefixes keep a resource path and an identical bundle path apart in atlasDic.
constexpr const char* prefixResources = "Resources:";
constexpr const char* prefixAssetBundle = "AssetBundle:";

// Strips the copy marks, so "icon(Clone)" is registered as "icon". ParseAtlas and ForgetAtlas both
// use it, which keeps the names they add and erase the same.
std::string RegisteredName(const Sprite& sprite) {
    constexpr std::string_view kCopyMark = "(Clone)";
    std::string name = sprite.Name();
    for (auto at = name.find(kCopyMark); at != std::string::npos; at = name.find(kCopyMark, at)) {
        name.erase(at, kCopyMark.size());
    }
    return name;
}

}  // namespace

ISpriteManager& SpriteManager::Instance() {
    static SpriteManager instance;
    return instance;
}

SpriteAtlas SpriteManager::LoadAtlas(const std::string& path) {
    return CachedAtlas(prefixResources + path, path, [&] { return Sprite::LoadFolder(path); });
}

SpriteAtlas SpriteManager::LoadAtlas(const std::string& bundleName, const std::string& path) {
    return CachedAtlas(prefixAssetBundle + bundleName + path, path,
                       [&] { return AssetsManager::Instance().LoadAssetBundle(bundleName)->LoadAtlas(path); });
}

void SpriteManager::RemoveAtlas(const std::string& path) {
    ForgetAtlas(prefixResources + path);
}

void SpriteManager::RemoveAtlas(const std::string& bundleName, const std::string& path) {
    ForgetAtlas(prefixAssetBundle + bundleName + path);
}

Sprite SpriteManager::LoadSprite(const std::string& path) {
    return CachedSprite(path, [&] { return Sprite::Load(path); });
}

Sprite SpriteManager::LoadSprite(const std::string& bundleName, const std::string& path) {
    return CachedSprite(path, [&] { return AssetsManager::Instance().LoadAssetBundle(bundleName)->LoadSprite(path); });
}

Sprite SpriteManager::GetSprite(std::string_view key) const {
    const auto found = spriteDic.find(key);
    return found == spriteDic.end() ? Sprite() : found->second;
}

SpriteAtlas SpriteManager::CachedAtlas(const std::string& key, const std::string& path,
                                       const std::function<std::vector<Sprite>()>& load) {
    if (const auto found = atlasDic.find(key); found != atlasDic.end()) return found->second;
    const auto atlas = std::make_shared<const std::vector<Sprite>>(load());
    // An empty result is not cached, so the next request for this atlas loads again.
    if (atlas->empty()) {
        Console::Warning("this atlas not exit:" + path);
        return nullptr;
    }
    ParseAtlas(*atlas);
    return atlasDic[key] = atlas;
}

Sprite SpriteManager::CachedSprite(const std::string& path, const std::function<Sprite()>& load) {
    const std::string name = Corvane::Utility::Path::Last(path);
    // The cache goes by the last path part alone: once "ui/icon" is registered, a request for
    // "map/icon" returns that same sprite without calling load.
    if (!spriteDic.contains(name)) spriteDic.emplace(name, load());
    return spriteDic.at(name);
}

void SpriteManager::ParseAtlas(const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) {
        const std::string name = RegisteredName(sprite);
        if (!spriteDic.emplace(name, sprite).second) throw std::runtime_error("same sprite name " + name);
    }
}

void SpriteManager::ForgetAtlas(const std::string& key) {
    const auto found = atlasDic.find(key);
    if (found == atlasDic.end()) return;
    // The names must go before the atlas entry, because erasing the entry may free the list being
    // walked here. A caller that still holds the SpriteAtlas keeps a valid list.
    for (const Sprite& sprite : *found->second) spriteDic.erase(RegisteredName(sprite));
    atlasDic.erase(found);
}
