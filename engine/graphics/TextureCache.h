#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextPicture.h"

// The pixels of sprites and texts, made on first use at no more than the resolution at which they are drawn, and
// dropped when they have not been drawn for a while. What it hands out is good until its next call.
class TextureCache {
public:
    // `pixelsPerUnit` is the scale at which the canvas is shown.
    void BeginFrame(float pixelsPerUnit);

    // `zoom` is how much larger than its own size the sprite is on the canvas. A file that cannot be read is logged
    // once and gives null.
    const Bitmap* ForSprite(const SpriteInfo& sprite, Vec2 zoom);
    // Text that lies `square` on the screen at a steady zoom gets exactly the screen's pixels.
    const TextPicture& ForText(const TextBlock& block, float zoom, bool square);

    std::size_t Bytes() const { return bytes; }

private:
    struct Level {
        Bitmap bitmap;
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
        float density = 0;
        float zoom = 0;
        std::int64_t lastDrawn = 0;
    };
    struct Extent {
        int width;
        int height;
    };

    float Density(float zoom) const;
    Extent Needed(const SpriteInfo& sprite, const SpriteEntry& entry, Vec2 zoom) const;
    const Bitmap* Decode(const SpriteInfo& sprite, SpriteEntry& entry, Vec2 zoom);
    const Bitmap* Keep(SpriteEntry& entry, Bitmap bitmap);
    void MakeRoom(std::size_t wanted);
    void DropSprites(std::int64_t idleFrames);
    void DropTexts(std::int64_t idleFrames);

    std::unordered_map<const SpriteInfo*, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, TextEntry> texts;
    float canvasScale = 1;
    std::int64_t frame = 0;
    std::size_t bytes = 0;
};
