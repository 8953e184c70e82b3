#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// 0xAARRGGBB, with the colours already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

// Pixels that belong to someone else, such as the window. Rows run from the top.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
    // From one row to the next, in pixels.
    int stride = 0;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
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
