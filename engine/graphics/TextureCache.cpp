#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Console.h"

namespace {

// Texels for each pixel. With fewer, filtering blurs; with two or more it skips texels, and moving things sparkle.
constexpr float kOversampling = 1.35f;
// A picture that would shrink by less than this is better left as it is.
constexpr float kWorthShrinking = 0.85f;
constexpr float kLeastZoom = 1.0f / 64;
constexpr int kLeastSide = 2;

// Only what the screen shows right now may go beyond it.
constexpr std::size_t kBudget = 40 << 20;
// At 60 frames a second, a minute for a sprite and ten seconds for a text. A dropped picture makes the next frame a
// whole one, so the idle are looked for only every ten seconds: a fight's passing numbers would otherwise redraw the
// window every second.
constexpr std::int64_t kSpriteIdleFrames = 3600;
constexpr std::int64_t kTextIdleFrames = 600;
constexpr std::int64_t kCleanUpFrames = 600;

// To the nearest of so many steps for each doubling.
float Stepped(float value, float steps) {
    return std::exp2(std::round(std::log2(value) * steps) / steps);
}

}  // namespace

TextureCache::TextureCache() : canvasDensity(Stepped(canvasScale * kOversampling, 4)) {}

void TextureCache::BeginFrame(float pixelsPerUnit) {
    if (canvasScale != pixelsPerUnit) canvasDensity = Stepped(pixelsPerUnit * kOversampling, 4);
    canvasScale = pixelsPerUnit;
    if (++frame % kCleanUpFrames != 0) return;
    DropSprites(kSpriteIdleFrames);
    DropTexts(kTextIdleFrames);
}

// The zoom has its own steps, centred on 1: a figure that breathes or a button that pulses stays on one texture.
float TextureCache::Density(float zoom) const {
    // A sprite asks for its two axes, which mostly have the zooms of the last one.
    ZoomStep& known = zoomSteps[zoom == zoomSteps[0].zoom ? 0 : 1];
    if (known.zoom != zoom) {
        zoomSteps[0] = std::exchange(zoomSteps[1], {zoom, Stepped(std::max(zoom, kLeastZoom), 2)});
        return canvasDensity * zoomSteps[1].step;
    }
    return canvasDensity * known.step;
}

TextureCache::Extent TextureCache::Needed(const SpriteInfo& sprite, const SpriteEntry& entry, Vec2 zoom) const {
    const auto side = [](float wanted, int full) {
        const bool shrink = wanted < kWorthShrinking * static_cast<float>(full);
        return std::max(kLeastSide, shrink ? static_cast<int>(std::ceil(wanted)) : full);
    };
    return {side(sprite.size.x * Density(zoom.x), entry.width), side(sprite.size.y * Density(zoom.y), entry.height)};
}

Texture TextureCache::ForSprite(const SpriteInfo& sprite, Vec2 zoom) {
    // Entries stay where they are, for sprites are never forgotten: only their levels are dropped.
    Recent& recent = recentSprites[reinterpret_cast<std::uintptr_t>(&sprite) / sizeof(SpriteInfo) % kRecentSprites];
    if (recent.sprite != &sprite) recent = {.sprite = &sprite, .entry = &sprites[&sprite]};
    SpriteEntry& entry = *recent.entry;
    if (entry.unreadable) return {};
    if (recent.level && recent.zoom == zoom && recent.evictions == evictions && recent.canvasDensity == canvasDensity) {
        recent.level->lastDrawn = frame;
        return {.bitmap = &recent.level->bitmap, .shape = &recent.level->shape, .id = recent.level->id};
    }
    const Extent needed = Needed(sprite, entry, zoom);
    const Bitmap* finest = nullptr;
    for (Level& level : entry.levels) {
        const Bitmap& bitmap = level.bitmap;
        if (bitmap.width == needed.width && bitmap.height == needed.height) {
            level.lastDrawn = frame;
            recent.level = &level;
            recent.zoom = zoom;
            recent.evictions = evictions;
            recent.canvasDensity = canvasDensity;
            return {.bitmap = &bitmap, .shape = &level.shape, .id = level.id};
        }
        const bool enough = bitmap.width >= needed.width && bitmap.height >= needed.height;
        if (enough && (!finest || bitmap.Bytes() > finest->Bytes())) finest = &bitmap;
    }
    return finest ? Keep(entry, finest->Shrunk(needed.width, needed.height)) : Decode(sprite, entry, zoom);
}

Texture TextureCache::Decode(const SpriteInfo& sprite, SpriteEntry& entry, Vec2 zoom) {
    std::optional<Bitmap> full = sprite.file.empty() ? Bitmap::Decode(sprite.encoded) : Bitmap::Load(sprite.file);
    if (!full) {
        entry.unreadable = true;
        Console::Error("cannot read the picture " + (sprite.file.empty() ? sprite.path : sprite.file));
        return {};
    }
    entry.width = full->width;
    entry.height = full->height;
    const Extent needed = Needed(sprite, entry, zoom);
    if (needed.width == entry.width && needed.height == entry.height) return Keep(entry, std::move(*full));

    // What is drawn small is often growing to its own size, and would otherwise be decoded at every step on the way.
    const Extent grown = Needed(sprite, entry, {std::max(zoom.x, 1.0f), std::max(zoom.y, 1.0f)});
    if (grown.width > needed.width || grown.height > needed.height)
        Keep(entry, full->Shrunk(grown.width, grown.height));
    return Keep(entry, full->Shrunk(needed.width, needed.height));
}

Texture TextureCache::Keep(SpriteEntry& entry, Bitmap bitmap) {
    MakeRoom(bitmap.Bytes());
    bytes += bitmap.Bytes();
    TextureShape shape = TextureShape::Of(bitmap);
    const Level& level = entry.levels.emplace_back(Level{std::move(bitmap), std::move(shape), ++lastId, frame});
    return {.bitmap = &level.bitmap, .shape = &level.shape, .id = level.id};
}

Texture TextureCache::ForText(const TextBlock& block, float zoom, bool square) {
    TextEntry& entry = texts[block.version];
    const bool steady = entry.zoom == 0 || entry.zoom == zoom;
    const float density = square && steady ? canvasScale * zoom : Density(zoom);
    entry.zoom = zoom;
    entry.lastDrawn = frame;
    if (entry.density != density) {
        TextPicture picture = TextPicture::Paint(block, density);
        MakeRoom(picture.bitmap.Bytes());
        bytes += picture.bitmap.Bytes() - entry.picture.bitmap.Bytes();
        entry.shape = TextureShape::Of(picture.bitmap);
        entry.picture = std::move(picture);
        entry.id = ++lastId;
        entry.density = density;
    }
    return {.bitmap = &entry.picture.bitmap, .shape = &entry.shape, .id = entry.id, .rect = entry.picture.rect};
}

// Drops the longest idle first, and spares this frame's and the last one's.
void TextureCache::MakeRoom(std::size_t wanted) {
    if (bytes + wanted > kBudget) DropTexts(1);
    for (std::int64_t idle = kSpriteIdleFrames; idle > 0 && bytes + wanted > kBudget; idle /= 2) DropSprites(idle);
}

void TextureCache::DropSprites(std::int64_t idleFrames) {
    for (auto& [sprite, entry] : sprites) {
        entry.levels.remove_if([&](const Level& level) {
            const bool idle = frame - level.lastDrawn > idleFrames;
            if (idle) {
                bytes -= level.bitmap.Bytes();
                ++evictions;
            }
            return idle;
        });
    }
}

void TextureCache::DropTexts(std::int64_t idleFrames) {
    std::erase_if(texts, [&](const auto& item) {
        const bool idle = frame - item.second.lastDrawn > idleFrames;
        if (idle) {
            bytes -= item.second.picture.bitmap.Bytes();
            ++evictions;
        }
        return idle;
    });
}
