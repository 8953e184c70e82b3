/*
 * Decodes PNG and JPEG bytes into premultiplied pixels, writes pictures out as PNG, and scales
 * them down by area averaging. The first bytes choose the decoder, and data that it rejects gives
 * no picture instead of an exception. Shrinking works out once which old pixels each new column
 * and row covers, then merges rows and columns in turn with the same weighted mean.
 */
#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/data/Files.h"
#include "engine/graphics/PixelLanes.h"

namespace {

// A damaged header must not claim all the memory there is.
constexpr png_uint_32 kLongestSide = 16384;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    if (alpha == 255) return straight;
    // With the alpha byte set to 255 first, scaling turns it into the alpha itself; otherwise an
    // alpha of 128 would shrink to about 64.
    return Scaled(straight | kOpaque, alpha);
}

// Straight into the bitmap: fresh memory costs as much as decoding does, and SDL_image would need two more copies.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (std::max(image.width, image.height) > kLongestSide) return std::nullopt;
    // Must be read before the format is replaced below, which would hide whether the file has
    // alpha.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    // In either byte order, a Pixel then reads as 0xAARRGGBB.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    if (!opaque) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Downloads end up here, so the library's other decoders stay out of reach.
    Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // JPEG has no alpha, so the converted pixels are opaque and need no premultiplying.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    const PixelView source{static_cast<Pixel*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    Bitmap bitmap(source.width, source.height);
    // Row by row, since the surface may pad its rows and the bitmap does not.
    for (int y = 0; y < source.height; ++y) std::copy_n(source.Row(y), source.width, bitmap.Row(y));
    return bitmap;
}

// The old pixels that one new pixel covers along an axis, with shares that add up to kWhole.
struct Footprint {
    int first;
    std::vector<Pixel> shares;
};

std::vector<Footprint> Footprints(int from, int to) {
    std::vector<Footprint> all;
    for (std::int64_t i = 0; i < to; ++i) {
        // Counted in 1/to of an old pixel, which keeps everything whole.
        const std::int64_t begin = i * from;
        Footprint footprint{static_cast<int>(begin / to), {}};
        Pixel given = 0;
        for (std::int64_t old = footprint.first; given < kWhole; ++old) {
            // This is the length from `begin` to the end of this old pixel, not the pixel's own
            // part. Rounding the running total and storing differences makes the shares add up
            // exactly. From 3 pixels to 2, the first new pixel has running lengths 2 and 3 of 3,
            // so shares of about two thirds and one third; the second starts at old pixel 1 with
            // one third, then two thirds.
            const std::int64_t covered = std::min<std::int64_t>((old + 1) * to - begin, from);
            const auto total = static_cast<Pixel>((covered * kWhole + from / 2) / from);
            footprint.shares.push_back(total - given);
            given = total;
        }
        all.push_back(std::move(footprint));
    }
    return all;
}

// Of single pixels or of four side by side; `at(i)` gives the footprint's i-th.
template <class At>
auto Mean(const std::vector<Pixel>& shares, At at) {
    // Even and odd bytes are summed apart, so that each has the byte above it as room for its
    // products. Starting from kHalves rounds to nearest.
    auto even = decltype(at(0)){} + kHalves;
    auto odd = even;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const auto pixels = at(static_cast<int>(i));
        even += (pixels & kEvenBytes) * shares[i];
        odd += (pixels >> 8 & kEvenBytes) * shares[i];
    }
    // The odd bytes were shifted down before summing, so their results already lie in place; only
    // the even ones must move.
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

void MergeRows(const Bitmap& bitmap, const Footprint& rows, Pixel* out) {
    int x = 0;
    for (; x + lanes::kCount <= bitmap.width; x += lanes::kCount) {
        lanes::Store(out + x, Mean(rows.shares, [&](int i) { return lanes::Load(bitmap.Row(rows.first + i) + x); }));
    }
    for (; x < bitmap.width; ++x) out[x] = Mean(rows.shares, [&](int i) { return bitmap.At(x, rows.first + i); });
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::string& file) {
    try {
        return Decode(Files::Read(file).value_or(""));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

void Bitmap::Save(const std::string& file) const {
    // This format ignores the alpha byte, so translucent colours come out as if over black. The
    // surface only borrows the pixels, and saving just reads them, hence the cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGB888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
    }
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
    const std::vector<Footprint> columns = Footprints(width, newWidth);
    const std::vector<Footprint> rows = Footprints(height, newHeight);
    Bitmap result(newWidth, newHeight);
    std::vector<Pixel> merged(width);
    for (int y = 0; y < newHeight; ++y) {
        // Rows are merged first, because pixels side by side can be handled several at a time; the
        // columns are then narrowed from this one row.
        MergeRows(*this, rows[y], merged.data());
        Pixel* out = result.Row(y);
        for (const Footprint& column : columns) {
            *out++ = Mean(column.shares, [&](int i) { return merged[column.first + i]; });
        }
    }
    return result;
}
