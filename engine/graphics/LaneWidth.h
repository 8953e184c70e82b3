#pragma once

// How many pixels the rasteriser works on at a time: sixteen or eight where the processor has the registers for them,
// or else four. All give the same bytes; the choice is made once, from the processor, and a test may change it to
// compare them.
namespace lanes {

// 16, 8 or 4.
int WidestLanes();
int Lanes();
// Only while nothing is being drawn: 4, 8 or 16, and never more than WidestLanes().
void UseLanes(int count);

}  // namespace lanes
