#pragma once

#include <string>
#include <vector>

// A developer's look at what the window redraws. It runs frames, draws each one as the window does, and saves the last
// with every redrawn pixel tinted, faint red for now and then, bright red for every frame.
struct DamageMap {
    // A picture by its path, a text or a plain colour by where it stands.
    struct Change {
        std::string what;
        // The frames in which one of its quads had no partner drawn alike in the frame before, counted once a quad.
        int changes = 0;
        // Of the footprints of those quads, the redrawn pixels, summed: 0 for what lies hidden under something solid.
        long long pixels = 0;
    };

    int frames = 0;
    // A frame, over all frames but the first, which is drawn whole.
    double pixelsPerFrame = 0;
    double shareOfWindow = 0;
    // The processor time that the renderer took for a frame, on one thread. The frames follow each other without a
    // pause, so it is less than in a window at its cap, but it moves with it.
    double drawingMilliseconds = 0;
    // The most pixels first.
    std::vector<Change> changes;

    // Runs that many seconds of frames in a window that many pixels wide, and saves the map as a PNG.
    static DamageMap Watch(float seconds, int width, const std::string& file);
};
