#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// 0xAARRGGBB, with the colours already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

// A rectangle of whole pixels, from `left` and `top` up to but not including `right` and `bottom`.
struct PixelArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    // May be empty.
    PixelArea Intersection(const PixelArea& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelArea&) const = default;
};

// Pixels that belong to someone else, such as the window. Rows run from the top.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    // From one row to the next, in pixels.
    int stride = 0;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    PixelArea Whole() const { return {0, 0, width, height}; }
    // The same pixels, in the same place.
    bool operator==(const PixelView&) const = default;
};

// A picture in memory. Rows run from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    // Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    // PNG or JPEG; nothing when it is no picture.
    static std::optional<Bitmap> Load(const std::string& file);
    static std::optional<Bitmap> Decode(std::string_view bytes);
    // As an opaque PNG. Throws std::runtime_error.
    void Save(const std::string& file) const;

    Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    PixelView View() { return {pixels.data(), width, height, width}; }
    std::size_t Bytes() const { return pixels.size() * sizeof(Pixel); }

    // Each new pixel is the mean of the area that it covers.
    Bitmap Shrunk(int newWidth, int newHeight) const;
};
