// Peak resident memory from /proc/self (resettable) or getrusage (since the start).
#include "process_memory.h"

#include <fstream>
#include <string>

namespace orvane {
namespace {

bool g_peakWasReset = false;

// VmHWM of /proc/self/status in kilobytes, or a negative number when it cannot be read.
double HighWaterKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = -1.0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(4096, '\n');
    }
    return -1.0;
}

}  // namespace

bool ResetPeakRss() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    g_peakWasReset = static_cast<bool>(clear);
    return g_peakWasReset;
}

double PeakRssMegabytes() {
    if (g_peakWasReset) {
        const double kilobytes = HighWaterKilobytes();
        if (kilobytes >= 0.0)
            return kilobytes / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return PeakRssMegabytes(usage);
}

double PeakRssMegabytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace orvane
