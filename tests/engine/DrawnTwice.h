#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasDrawing.h"

namespace test {

// Draws each frame twice: as the window does, in part and in bands on several threads, and whole on one thread. Both
// renderers see the same frames, so their textures are the same; the two pictures must be too, byte for byte.
class DrawnTwice {
public:
    explicit DrawnTwice(int width, int threads = 4)
        : incremental(threads), whole(1), fast(width, HeightFor(width)), slow(width, HeightFor(width)) {}

    // What the canvases show now.
    testing::AssertionResult Draw() {
        DrawCanvases(list);
        for (const PixelArea& area : incremental.Draw(list, fast.View())) {
            drawn += static_cast<long long>(area.Width()) * area.Height();
        }
        whole.Invalidate();
        whole.Draw(list, slow.View());
        ++frames;
        for (int y = 0; y < fast.height; ++y) {
            for (int x = 0; x < fast.width; ++x) {
                if (fast.At(x, y) == slow.At(x, y)) continue;
                std::ostringstream failure;
                failure << "frame " << frames << " at " << fast.width << " px: pixel " << x << " " << y << " is #"
                        << std::hex << fast.At(x, y) << " drawn in part and #" << slow.At(x, y) << " drawn whole";
                return testing::AssertionFailure() << failure.str();
            }
        }
        return testing::AssertionSuccess();
    }

    // Both targets are made anew at that width; the next frame is drawn on them.
    void Resize(int width) {
        fast = Bitmap(width, HeightFor(width));
        slow = Bitmap(width, HeightFor(width));
    }

    // The share of the pixels that the incremental renderer has drawn, over all frames so far.
    double DrawnShare() const {
        return frames == 0 ? 0 : static_cast<double>(drawn) / (static_cast<double>(frames) * fast.width * fast.height);
    }
    int Frames() const { return frames; }
    Renderer& Incremental() { return incremental; }

private:
    Renderer incremental;
    Renderer whole;
    Bitmap fast;
    Bitmap slow;
    DrawList list;
    int frames = 0;
    long long drawn = 0;
};

}  // namespace test
