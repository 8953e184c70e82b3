/*
 * Reads the clocks and the memory use of this process and reduces samples to one figure. CpuShare
 * notes both clocks when it is made and later reports the differences.
 */
#include "bench/Gauges.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double StatusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // `field` must include its colon, since the number is read from right behind it. stod
        // skips the blanks and stops at the unit: 204800 kB gives 200.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("the system does not report " + field);
}

}  // namespace

double WallSeconds() {
    return SecondsOn(CLOCK_MONOTONIC);
}

double ThreadCpuSeconds() {
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessCpuSeconds() {
    return SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

CpuShare::CpuShare() : wallAtStart(WallSeconds()), cpuAtStart(ProcessCpuSeconds()) {}

double CpuShare::Seconds() const {
    return WallSeconds() - wallAtStart;
}

double CpuShare::Percent() const {
    // Several busy threads can exceed 100: 3 CPU seconds within 2 wall seconds give 150.
    return (ProcessCpuSeconds() - cpuAtStart) / Seconds() * 100;
}

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // For 5 samples and a share of 0.5, ceil(2.5) is 3, so index 2 is taken, the median. Without
    // samples the index wraps around and at() throws std::out_of_range.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

}  // namespace bench
