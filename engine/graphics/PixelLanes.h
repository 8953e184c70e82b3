#pragma once

#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/graphics/PixelMath.h"

// Four pixels at a time, or eight or sixteen where the processor has the registers for them, in the compiler's portable
// vector types. Each lane is worked out by itself with the same operations at any width, so the width cannot change
// a value.
namespace lanes {

// The vector types for `N` pixels side by side. GCC drops a vector size that depends on a template parameter, so each
// width is spelt out.
template <int N>
struct Width;

template <>
struct Width<4> {
    using Pixels = Pixel __attribute__((vector_size(16)));
    using Floats = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(16)));
    using Longs = std::uint64_t __attribute__((vector_size(16)));
};

template <>
struct Width<8> {
    using Pixels = Pixel __attribute__((vector_size(32)));
    using Floats = float __attribute__((vector_size(32)));
    using Ints = std::int32_t __attribute__((vector_size(32)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    using Longs = std::uint64_t __attribute__((vector_size(32)));
};

template <>
struct Width<16> {
    using Pixels = Pixel __attribute__((vector_size(64)));
    using Floats = float __attribute__((vector_size(64)));
    using Ints = std::int32_t __attribute__((vector_size(64)));
    using Words = std::uint16_t __attribute__((vector_size(64)));
    using Longs = std::uint64_t __attribute__((vector_size(64)));
};

inline constexpr int kCount = 4;

using Pixels = Width<kCount>::Pixels;
using Floats = Width<kCount>::Floats;
using Ints = Width<kCount>::Ints;
// Two channels of each pixel, or a weight (0 to kWhole) for each of them.
using Words = Width<kCount>::Words;

// How many lanes a vector of pixels, floats or words has, counted in pixels.
template <class V>
inline constexpr int kLanes = static_cast<int>(sizeof(V) / sizeof(Pixel));

template <class V>
using PixelsLike = typename Width<kLanes<V>>::Pixels;
template <class V>
using FloatsLike = typename Width<kLanes<V>>::Floats;
template <class V>
using IntsLike = typename Width<kLanes<V>>::Ints;
template <class V>
using WordsLike = typename Width<kLanes<V>>::Words;
template <class V>
using LongsLike = typename Width<kLanes<V>>::Longs;

template <class P = Pixels>
P Load(const Pixel* from) {
    P pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

template <class P>
void Store(Pixel* to, P pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

template <class P>
bool AllZero(P pixels) {
    const auto longs = LongsLike<P>(pixels);
    std::uint64_t any = 0;
    for (int i = 0; i < kLanes<P> / 2; ++i) any |= longs[i];
    return any == 0;
}

#if defined(__x86_64__)
// Only for code that is compiled for such processors: one test of all the bits, rather than four.
[[gnu::target("avx2")]] inline bool AllZero(Width<8>::Pixels pixels) {
    const auto bits = reinterpret_cast<__m256i>(pixels);
    return _mm256_testz_si256(bits, bits) != 0;
}

[[gnu::target("avx512f")]] inline bool AllZero(Width<16>::Pixels pixels) {
    const auto bits = reinterpret_cast<__m512i>(pixels);
    return _mm512_test_epi32_mask(bits, bits) == 0;
}
#endif

#if defined(__x86_64__)
// The lanes from `from` up to `to`: the ends of a row are loaded and stored through it, and the others left untouched.
[[gnu::target("avx2")]] inline __m256i LanesFromTo(int from, int to) {
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(from), lane),
                               _mm256_cmpgt_epi32(_mm256_set1_epi32(to), lane));
}

[[gnu::target("avx2")]] inline Width<8>::Pixels LoadEight(const Pixel* at, int from, int to) {
    return reinterpret_cast<Width<8>::Pixels>(
        _mm256_maskload_epi32(reinterpret_cast<const int*>(at), LanesFromTo(from, to)));
}

[[gnu::target("avx2")]] inline void StoreEight(Pixel* at, Width<8>::Pixels pixels, int from, int to) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(at), LanesFromTo(from, to), reinterpret_cast<__m256i>(pixels));
}

[[gnu::target("avx512f")]] inline __mmask16 MaskFromTo(int from, int to) {
    return static_cast<__mmask16>(((1U << to) - 1) & ~((1U << from) - 1));
}

[[gnu::target("avx512f")]] inline Width<16>::Pixels LoadSixteen(const Pixel* at, int from, int to) {
    return reinterpret_cast<Width<16>::Pixels>(_mm512_maskz_loadu_epi32(MaskFromTo(from, to), at));
}

[[gnu::target("avx512f")]] inline void StoreSixteen(Pixel* at, Width<16>::Pixels pixels, int from, int to) {
    _mm512_mask_storeu_epi32(at, MaskFromTo(from, to), reinterpret_cast<__m512i>(pixels));
}
#endif

// The pixels from `at` in the lanes from `from` up to but not including `to`, and 0 in the others, whose pixels are
// not read: for the ends of a row.
template <class P>
P LoadSome(const Pixel* at, int from, int to) {
#if defined(__x86_64__)
    if constexpr (kLanes<P> == 16) return LoadSixteen(at, from, to);
    if constexpr (kLanes<P> == 8) return LoadEight(at, from, to);
#endif
    P pixels{};
    for (int i = from; i < to; ++i) pixels[i] = at[i];
    return pixels;
}

// Writes only those lanes.
template <class P>
void StoreSome(Pixel* at, P pixels, int from, int to) {
#if defined(__x86_64__)
    if constexpr (kLanes<P> == 16) return StoreSixteen(at, pixels, from, to);
    if constexpr (kLanes<P> == 8) return StoreEight(at, pixels, from, to);
#endif
    for (int i = from; i < to; ++i) at[i] = pixels[i];
}

template <class T>
T Min(T a, T b) {
    return a < b ? a : b;
}

template <class T>
T Max(T a, T b) {
    return a > b ? a : b;
}

template <class F>
F Clamp(F value, float low, float high) {
    return Min(Max(value, F{} + low), F{} + high);
}

// From 0 to 1 into 0 to kWhole, and from texels into 256ths of one.
template <class F>
PixelsLike<F> ToFixed(F value) {
    return PixelsLike<F>(__builtin_convertvector(value * static_cast<float>(kWhole), IntsLike<F>));
}

template <class P>
WordsLike<P> BlueRed(P pixels) {
    return WordsLike<P>(pixels) & 0xff;
}

template <class P>
WordsLike<P> GreenAlpha(P pixels) {
    return WordsLike<P>(pixels) >> 8;
}

// From channels that were multiplied by weights.
template <class W>
PixelsLike<W> Joined(W blueRed, W greenAlpha) {
    return PixelsLike<W>((blueRed + 0x80) >> 8 | ((greenAlpha + 0x80) & 0xff00));
}

// One weight for all the channels of each pixel.
template <class P>
WordsLike<P> Spread(P weights) {
    return WordsLike<P>(weights | weights << 16);
}

// From 0 to 255 into 0 to kWhole.
template <class W>
W AsWeights(W channels) {
    return channels + (channels >> 7);
}

template <class P>
P Weighted(P pixels, WordsLike<P> blueRed, WordsLike<P> greenAlpha) {
    return Joined(BlueRed(pixels) * blueRed, GreenAlpha(pixels) * greenAlpha);
}

template <class P>
P Mix(P from, P to, WordsLike<P> weights) {
    const WordsLike<P> rest = static_cast<std::uint16_t>(kWhole) - weights;
    return Joined(BlueRed(from) * rest + BlueRed(to) * weights, GreenAlpha(from) * rest + GreenAlpha(to) * weights);
}

template <class P>
P Over(P top, P bottom) {
    const WordsLike<P> left = AsWeights(Spread(~top >> 24));
    return top + Weighted(bottom, left, left);
}

// Light adds less the brighter the ground already is, so a glow never burns out to a flat white.
template <class P>
P Lit(P light, P bottom) {
    return light + Weighted(bottom, AsWeights(BlueRed(~light)), AsWeights(GreenAlpha(~light)));
}

template <class P>
P Grey(P pixels) {
    const P luma = ((pixels >> 16 & 0xff) * 77 + (pixels >> 8 & 0xff) * 150 + (pixels & 0xff) * 29) >> 8;
    return (pixels & kOpaque) | luma << 16 | luma << 8 | luma;
}

// The pixels at some offsets, and their neighbours to the right.
template <class P>
struct Pairs {
    P left;
    P right;
};

template <class P>
Pairs<P> Gather(const Pixel* base, P offsets) {
    using Longs = LongsLike<P>;
    const auto pair = [base](Pixel offset) {
        std::uint64_t both;
        std::memcpy(&both, base + offset, sizeof both);
        return both;
    };
    if constexpr (kLanes<P> == 4) {
        const auto low = P(Longs{pair(offsets[0]), pair(offsets[1])});
        const auto high = P(Longs{pair(offsets[2]), pair(offsets[3])});
        return {__builtin_shufflevector(low, high, 0, 2, 4, 6), __builtin_shufflevector(low, high, 1, 3, 5, 7)};
    } else if constexpr (kLanes<P> == 8) {
        const auto low = P(Longs{pair(offsets[0]), pair(offsets[1]), pair(offsets[2]), pair(offsets[3])});
        const auto high = P(Longs{pair(offsets[4]), pair(offsets[5]), pair(offsets[6]), pair(offsets[7])});
        return {__builtin_shufflevector(low, high, 0, 2, 4, 6, 8, 10, 12, 14),
                __builtin_shufflevector(low, high, 1, 3, 5, 7, 9, 11, 13, 15)};
    } else {
        Pairs<P> pairs;
        for (int i = 0; i < kLanes<P>; ++i) {
            pairs.left[i] = base[offsets[i]];
            pairs.right[i] = base[offsets[i] + 1];
        }
        return pairs;
    }
}

#if defined(__x86_64__)
// The processor's own gathers, each of one pixel for every lane.
[[gnu::target("avx2")]] inline Pairs<Width<8>::Pixels> Gather(const Pixel* base, Width<8>::Pixels offsets) {
    using P = Width<8>::Pixels;
    const auto* from = reinterpret_cast<const int*>(base);
    const auto at = [from](P indices) __attribute__((target("avx2"))) {
        return reinterpret_cast<P>(_mm256_i32gather_epi32(from, reinterpret_cast<__m256i>(indices), 4));
    };
    return {at(offsets), at(offsets + 1)};
}

[[gnu::target("avx512f")]] inline Pairs<Width<16>::Pixels> Gather(const Pixel* base, Width<16>::Pixels offsets) {
    using P = Width<16>::Pixels;
    const auto at = [base](P indices) __attribute__((target("avx512f"))) {
        // Masked, with every lane on, since the plain form starts from an undefined vector.
        return reinterpret_cast<P>(
            _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), 0xffff, reinterpret_cast<__m512i>(indices), base, 4));
    };
    return {at(offsets), at(offsets + 1)};
}
#endif

}  // namespace lanes
