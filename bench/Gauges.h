#pragma once

#include <vector>

// Readings of this process.
namespace bench {

double WallSeconds();
double ThreadCpuSeconds();
double ProcessCpuSeconds();

double ResidentMegabytes();
double PeakResidentMegabytes();

// The share of one core that all threads of this process have used since it was made, in percent.
class CpuShare {
public:
    CpuShare();

    double Seconds() const;
    double Percent() const;

private:
    double wallAtStart;
    double cpuAtStart;
};

// The value that `share` of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);

}  // namespace bench
