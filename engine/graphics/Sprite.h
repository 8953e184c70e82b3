#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// What is known of a picture without decoding it. It lives as long as the application.
struct SpriteInfo {
    std::string path;
    // In canvas units, whatever the number of pixels.
    Vec2 size;
    // The borders that keep their size when the sprite is stretched.
    Insets slice;
    // A PNG file, or for a downloaded picture empty, with the file's bytes in `encoded`.
    std::string file;
    std::string encoded;
};

// A handle to a picture; cheap to copy, and possibly empty. Pixels are decoded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo* info) : info(info) {}

    // By its path in the built-in resources ("ui/panel"); empty when there is none.
    static Sprite Load(std::string_view path);
    // The sprites of an atlas or a flip-book, numbers in their order.
    static std::vector<Sprite> LoadFolder(std::string_view folder);
    // From the bytes of a PNG or JPEG file; empty when they are no picture.
    static Sprite Decode(std::string name, std::string bytes);

    explicit operator bool() const { return info != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The last part of the path.
    std::string Name() const;
    Vec2 Size() const { return info ? info->size : Vec2{}; }
    const SpriteInfo* Info() const { return info; }

private:
    const SpriteInfo* info = nullptr;
};
