#pragma once

#include <string>

// A number as the player reads it. Seven significant digits hide the noise of float sums: 1.8, not 1.8000001.
std::string PlainNumber(float value);
