#include "engine/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/graphics/PixelMath.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel straight) {
    const Pixel alpha = straight >> 24;
    if (alpha == 255) return straight;
    return Scaled(straight | kOpaque, alpha);
}

std::optional<Bitmap> FromSurface(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    const PixelView source{static_cast<Pixel*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
    Bitmap bitmap(source.width, source.height);
    for (int y = 0; y < source.height; ++y) {
        std::transform(source.Row(y), source.Row(y) + source.width, bitmap.Row(y), [](Pixel abgr) {
            return Premultiplied((abgr & 0xff00ff00) | (abgr & 0xff) << 16 | (abgr >> 16 & 0xff));
        });
    }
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
            const std::int64_t covered = std::min<std::int64_t>((old + 1) * to - begin, from);
            const auto total = static_cast<Pixel>((covered * kWhole + from / 2) / from);
            footprint.shares.push_back(total - given);
            given = total;
        }
        all.push_back(std::move(footprint));
    }
    return all;
}

Pixel Mean(const Pixel* first, std::ptrdiff_t step, const std::vector<Pixel>& shares) {
    Pixel even = kHalves;
    Pixel odd = kHalves;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const Pixel pixel = first[static_cast<std::ptrdiff_t>(i) * step];
        even += (pixel & kEvenBytes) * shares[i];
        odd += (pixel >> 8 & kEvenBytes) * shares[i];
    }
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::string& file) {
    return FromSurface({IMG_Load(file.c_str()), SDL_FreeSurface});
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // Downloads end up here, so the library's other decoders stay out of reach.
    SDL_Surface* surface = IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
    SDL_RWclose(stream);
    return FromSurface({surface, SDL_FreeSurface});
}

void Bitmap::Save(const std::string& file) const {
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
        const Pixel* top = Row(rows[y].first);
        for (int x = 0; x < width; ++x) merged[x] = Mean(top + x, width, rows[y].shares);
        Pixel* out = result.Row(y);
        for (int x = 0; x < newWidth; ++x) out[x] = Mean(&merged[columns[x].first], 1, columns[x].shares);
    }
    return result;
}
