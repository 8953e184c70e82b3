#pragma once

#include <cstdint>
#include <cstring>

#include "engine/graphics/PixelMath.h"

// Four pixels at a time, in the compiler's portable vector types.
namespace lanes {

inline constexpr int kCount = 4;

using Pixels = Pixel __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
// Two channels of each pixel, or a weight (0 to kWhole) for each of them.
using Words = std::uint16_t __attribute__((vector_size(16)));

inline Pixels Load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

inline void Store(Pixel* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

inline bool AllZero(Pixels pixels) {
    using Longs = std::uint64_t __attribute__((vector_size(16)));
    return (Longs(pixels)[0] | Longs(pixels)[1]) == 0;
}

template <class T>
T Min(T a, T b) {
    return a < b ? a : b;
}

template <class T>
T Max(T a, T b) {
    return a > b ? a : b;
}

inline Floats Clamp(Floats value, float low, float high) {
    return Min(Max(value, Floats{} + low), Floats{} + high);
}

// From 0 to 1 into 0 to kWhole, and from texels into 256ths of one.
inline Pixels ToFixed(Floats value) {
    return Pixels(__builtin_convertvector(value * static_cast<float>(kWhole), Ints));
}

inline Words BlueRed(Pixels pixels) {
    return Words(pixels) & 0xff;
}

inline Words GreenAlpha(Pixels pixels) {
    return Words(pixels) >> 8;
}

// From channels that were multiplied by weights.
inline Pixels Joined(Words blueRed, Words greenAlpha) {
    return Pixels((blueRed + 0x80) >> 8 | ((greenAlpha + 0x80) & 0xff00));
}

// One weight for all the channels of each pixel.
inline Words Spread(Pixels weights) {
    return Words(weights | weights << 16);
}

// From 0 to 255 into 0 to kWhole.
inline Words AsWeights(Words channels) {
    return channels + (channels >> 7);
}

inline Pixels Weighted(Pixels pixels, Words blueRed, Words greenAlpha) {
    return Joined(BlueRed(pixels) * blueRed, GreenAlpha(pixels) * greenAlpha);
}

inline Pixels Mix(Pixels from, Pixels to, Words weights) {
    const Words rest = static_cast<std::uint16_t>(kWhole) - weights;
    return Joined(BlueRed(from) * rest + BlueRed(to) * weights, GreenAlpha(from) * rest + GreenAlpha(to) * weights);
}

inline Pixels Over(Pixels top, Pixels bottom) {
    const Words left = AsWeights(Spread(~top >> 24));
    return top + Weighted(bottom, left, left);
}

// Light adds less the brighter the ground already is, so a glow never burns out to a flat white.
inline Pixels Lit(Pixels light, Pixels bottom) {
    return light + Weighted(bottom, AsWeights(BlueRed(~light)), AsWeights(GreenAlpha(~light)));
}

inline Pixels Grey(Pixels pixels) {
    const Pixels luma = ((pixels >> 16 & 0xff) * 77 + (pixels >> 8 & 0xff) * 150 + (pixels & 0xff) * 29) >> 8;
    return (pixels & kOpaque) | luma << 16 | luma << 8 | luma;
}

// The pixels at four offsets, and their neighbours to the right.
struct Pairs {
    Pixels left;
    Pixels right;
};

inline Pairs Gather(const Pixel* base, Pixels offsets) {
    using Longs = std::uint64_t __attribute__((vector_size(16)));
    const auto pair = [base](Pixel offset) {
        std::uint64_t both;
        std::memcpy(&both, base + offset, sizeof both);
        return both;
    };
    const auto low = Pixels(Longs{pair(offsets[0]), pair(offsets[1])});
    const auto high = Pixels(Longs{pair(offsets[2]), pair(offsets[3])});
    return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
}

}  // namespace lanes
