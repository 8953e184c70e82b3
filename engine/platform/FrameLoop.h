#pragma once

#include <string>

#include "engine/core/Signal.h"

struct WindowOptions {
    std::string title;
    // A sprite's path; may be empty.
    std::string icon;
    // In pixels; 0 fits the display.
    int width = 0;
    // False runs frames as fast as they can be drawn, for measuring.
    bool capFrameRate = true;
    // Called once the window and the sound device are open: the place to load the first scene.
    Action start;
    // Called after each frame has been shown.
    Action frameShown;
};

// Runs the application in a window until it is closed, SIGINT or SIGTERM arrives or Application::Quit is called, then
// runs Application::Shutdown. While the window is minimised no frames run. Throws std::runtime_error when there is no
// display, and passes on what `start` throws.
void RunWindow(const WindowOptions& options);
