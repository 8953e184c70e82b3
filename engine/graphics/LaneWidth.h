#pragma once

// How many pixels the rasteriser works on at a time: eight where the processor has the registers for them, or else
// four. Both give the same bytes; the choice is made once, from the processor, and a test may switch it to compare.
namespace lanes {

bool WideAvailable();
bool PaintingWide();
// Only while nothing is being drawn; it stays off where eight are not available.
void PaintWide(bool on);

}  // namespace lanes
