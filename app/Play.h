#pragma once

#include "app/Options.h"
#include "engine/platform/FrameLoop.h"

// Plays the game in a window, on the data folder that is open, until the player quits. The window's title, icon and
// start are the game's own; the rest of `window` is for measuring. Throws std::runtime_error when it cannot start.
void Play(const Options& options, WindowOptions window = {});
