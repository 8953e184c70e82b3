#pragma once

#include <string>

#include "engine/graphics/Bitmap.h"

// The whole canvas as a window of that width would show it now. It needs neither a window nor a display.
Bitmap TakeScreenshot(int width = 540);
// The same as a PNG file. Throws std::runtime_error when it cannot be written.
void SaveScreenshot(const std::string& file, int width = 540);
