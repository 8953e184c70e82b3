#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/graphics/Rasteriser.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextPicture.h"

// A picture that the cache holds.
struct Texture {
    // Null for a sprite whose file cannot be read.
    const Bitmap* bitmap = nullptr;
    const TextureShape* shape = nullptr;
    // No other picture that the cache has made has it: two frames draw the same picture when they have the same id.
    std::uint64_t id = 0;
    // Where a text's picture lies in the block's space.
    Rect rect;
};

// The pixels of sprites and texts, made on first use at no more than the resolution at which they are drawn, and
// dropped when they have not been drawn for a while. It is for one thread.
//
// What it hands out is good until the next frame, unless the same text is asked for again at another zoom: a picture
// drawn in this frame or the last one is never dropped. A picture is never changed, only replaced by one with a new id.
class TextureCache {
public:
    TextureCache();
    // It points into its own entries.
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // `pixelsPerUnit` is the scale at which the canvas is shown.
    void BeginFrame(float pixelsPerUnit);

    // `zoom` is how much larger than its own size the sprite is on the canvas. A file that cannot be read is logged
    // once and gives null.
    Texture ForSprite(const SpriteInfo& sprite, Vec2 zoom);
    // Text that lies `square` on the screen at a steady zoom gets exactly the screen's pixels.
    Texture ForText(const TextBlock& block, float zoom, bool square);

    std::size_t Bytes() const { return bytes; }
    // How many pictures it has dropped so far, to make room or because they were idle. One that it replaces with a
    // sharper or coarser one is not counted.
    std::uint64_t Evictions() const { return evictions; }

private:
    struct Level {
        Bitmap bitmap;
        TextureShape shape;
        std::uint64_t id;
        std::int64_t lastDrawn;
    };
    struct SpriteEntry {
        // Of the file; 0 until it has been read.
        int width = 0;
        int height = 0;
        bool unreadable = false;
        std::list<Level> levels;
    };
    struct TextEntry {
        TextPicture picture;
        TextureShape shape;
        std::uint64_t id = 0;
        float density = 0;
        float zoom = 0;
        std::int64_t lastDrawn = 0;
    };
    // A sprite's entry, found without hashing the sprite: a frame draws mostly those of the last one. Most are drawn
    // at the same zoom too, and get the same level, as long as none was dropped since and the canvas kept its density.
    struct Recent {
        const SpriteInfo* sprite = nullptr;
        SpriteEntry* entry = nullptr;
        Level* level = nullptr;
        Vec2 zoom;
        std::uint64_t evictions = 0;
        float canvasDensity = 0;
    };
    static constexpr std::size_t kRecentSprites = 1024;
    struct Extent {
        int width;
        int height;
    };

    struct ZoomStep {
        float zoom = 1;
        float step = 1;
    };

    float Density(float zoom) const;
    Extent Needed(const SpriteInfo& sprite, const SpriteEntry& entry, Vec2 zoom) const;
    Texture Decode(const SpriteInfo& sprite, SpriteEntry& entry, Vec2 zoom);
    Texture Keep(SpriteEntry& entry, Bitmap bitmap);
    void MakeRoom(std::size_t wanted);
    void DropSprites(std::int64_t idleFrames);
    void DropTexts(std::int64_t idleFrames);

    std::unordered_map<const SpriteInfo*, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, TextEntry> texts;
    std::array<Recent, kRecentSprites> recentSprites{};
    float canvasScale = 1;
    // The part of Density that comes from canvasScale, which is the same all frame.
    float canvasDensity;
    // The last two zooms that Density stepped, the latest second.
    mutable ZoomStep zoomSteps[2];
    std::int64_t frame = 0;
    std::size_t bytes = 0;
    std::uint64_t lastId = 0;
    std::uint64_t evictions = 0;
};
