/*
 * Draws the current canvases into a new bitmap, and saves it on request.
 */
#include "engine/graphics/Screenshot.h"

#include <stdexcept>

#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasDrawing.h"

Bitmap TakeScreenshot(int width) {
    constexpr int kWidest = 4320;
    if (width <= 0 || width > kWidest) {
        throw std::runtime_error("a screenshot is 1 to " + std::to_string(kWidest) + " pixels wide");
    }
    DrawList list;
    DrawCanvases(list);
    Bitmap picture(width, HeightFor(width));
    // A new renderer has no last frame to build on, so it paints every pixel.
    Renderer().Draw(list, picture.View());
    return picture;
}

void SaveScreenshot(const std::string& file, int width) {
    TakeScreenshot(width).Save(file);
}
