#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/graphics/Rasteriser.h"

namespace {

constexpr Pixel kBackdrop = 0xff14101a;

// How much larger than its own size the sprite is on the canvas. Along a sliced axis the detail is in the borders.
Vec2 SpriteZoom(const Quad& quad, Vec2 quadZoom) {
    const SpriteInfo& sprite = *quad.sprite.Info();
    const auto along = [&](float borders, float drawn, float own) {
        return borders > 0 && quad.borderScale > 0 ? quad.borderScale : drawn / own;
    };
    return quadZoom * Vec2{along(sprite.slice.left + sprite.slice.right, quad.rect.Size().x, sprite.size.x),
                           along(sprite.slice.top + sprite.slice.bottom, quad.rect.Size().y, sprite.size.y)};
}

}  // namespace

int HeightFor(int width) {
    return static_cast<int>(std::lround(static_cast<float>(width) * kCanvasSize.y / kCanvasSize.x));
}

Affine CanvasToPixels(int width, int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const float scale = std::min(size.x / kCanvasSize.x, size.y / kCanvasSize.y);
    return {{scale, 0}, {0, -scale}, size / 2};
}

void Renderer::Draw(const DrawList& list, const PixelView& target) {
    if (target.width <= 0 || target.height <= 0) return;
    const Affine toPixels = CanvasToPixels(target.width, target.height);
    textures.BeginFrame(toPixels.xAxis.x);
    for (int y = 0; y < target.height; ++y) std::fill_n(target.Row(y), target.width, kBackdrop);
    for (const Quad& quad : list.Quads()) Console::Guarded([&] { DrawQuad(quad, target, toPixels); });
}

void Renderer::DrawQuad(Quad quad, const PixelView& target, const Affine& toPixels) {
    const Vec2 zoom{quad.toCanvas.xAxis.Length(), quad.toCanvas.yAxis.Length()};
    const Bitmap* texture = nullptr;
    if (quad.text) {
        const bool square = IsUpright(quad.toCanvas) && zoom.x == zoom.y;
        const TextPicture& picture = textures.ForText(*quad.text, std::max(zoom.x, zoom.y), square);
        quad.rect = quad.shown = picture.rect;
        texture = &picture.bitmap;
    } else if (quad.sprite) {
        texture = textures.ForSprite(*quad.sprite.Info(), SpriteZoom(quad, zoom));
        if (!texture) return;
    }
    Rasterise(target, toPixels, quad, texture);
}
