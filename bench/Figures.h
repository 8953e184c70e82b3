#pragma once

// What docs/benchmark.md describes. Each plays the game on the data folder that is open, and so needs a process of its
// own. `width` is that of the picture, in pixels. What cannot be measured throws std::runtime_error, saying why.
namespace bench {

double Speedup();
double FrameCpuMilliseconds(int width);
double MemoryGrowthMegabytes();

double FramesPerSecond(int width);
double FirstFrameMilliseconds(int width);
double PeakMemoryMegabytes(int width);
double MinimisedCpuPercent(int width);
double VisibleCpuPercent(int width);
double StillCpuPercent(int width);

}  // namespace bench
