#pragma once

#include <vector>

// Readings of this process.
namespace bench {

double WallSeconds();
double ThreadCpuSeconds();
double ProcessCpuSeconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

// The value that `share` of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);

}  // namespace bench
