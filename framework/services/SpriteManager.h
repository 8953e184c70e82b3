#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

// The sprites of an atlas, in its order; null for none.
using SpriteAtlas = std::shared_ptr<const std::vector<Sprite>>;

// Keeps sprites by name, from the built-in resources or from a bundle, across scenes.
class ISpriteManager {
public:
    virtual ~ISpriteManager() = default;

    // Registers the atlas's sprites. A name that is already taken throws.
    virtual SpriteAtlas LoadAtlas(const std::string& path) = 0;
    virtual SpriteAtlas LoadAtlas(const std::string& bundleName, const std::string& path) = 0;
    virtual void RemoveAtlas(const std::string& path) = 0;
    virtual void RemoveAtlas(const std::string& bundleName, const std::string& path) = 0;
    // Registers it under the last part of its path, also when it is missing.
    virtual Sprite LoadSprite(const std::string& path) = 0;
    virtual Sprite LoadSprite(const std::string& bundleName, const std::string& path) = 0;
    virtual void RemoveSprite(const std::string& key) = 0;
    virtual void RemoveAllSprites() = 0;
    // Empty for an unknown name.
    virtual Sprite GetSprite(std::string_view key) const = 0;
};

class SpriteManager final : public ISpriteManager {
public:
    static ISpriteManager& Instance();

    SpriteAtlas LoadAtlas(const std::string& path) override;
    SpriteAtlas LoadAtlas(const std::string& bundleName, const std::string& path) override;
    void RemoveAtlas(const std::string& path) override;
    void RemoveAtlas(const std::string& bundleName, const std::string& path) override;
    Sprite LoadSprite(const std::string& path) override;
    Sprite LoadSprite(const std::string& bundleName, const std::string& path) override;
    void RemoveSprite(const std::string& key) override { spriteDic.erase(key); }
    void RemoveAllSprites() override { spriteDic.clear(); }
    Sprite GetSprite(std::string_view key) const override;

private:
    SpriteAtlas CachedAtlas(const std::string& key, const std::string& path,
                            const std::function<std::vector<Sprite>()>& load);
    Sprite CachedSprite(const std::string& path, const std::function<Sprite()>& load);
    void ParseAtlas(const std::vector<Sprite>& sprites);
    void ForgetAtlas(const std::string& key);

    std::map<std::string, SpriteAtlas> atlasDic;
    std::map<std::string, Sprite, std::less<>> spriteDic;
};
