#pragma once

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/graphics/Bitmap.h"

// Arithmetic on premultiplied pixels. Every other byte is masked out, which leaves each channel room for a product.

inline constexpr Pixel kOpaque = 0xff000000;
inline constexpr Pixel kEvenBytes = 0x00ff00ff;
// Rounds two products at once.
inline constexpr Pixel kHalves = 0x00800080;
// The weight that leaves a channel as it is.
inline constexpr Pixel kWhole = 256;

// Every channel times share / 255.
inline Pixel Scaled(Pixel pixel, Pixel share) {
    const Pixel weight = share + (share >> 7);
    return (((pixel & kEvenBytes) * weight + kHalves) >> 8 & kEvenBytes) |
           (((pixel >> 8 & kEvenBytes) * weight + kHalves) & ~kEvenBytes);
}

inline Pixel Over(Pixel top, Pixel bottom) {
    return top + Scaled(bottom, 255 - (top >> 24));
}

inline Pixel ToPixel(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [alpha](float value) {
        return static_cast<Pixel>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}
