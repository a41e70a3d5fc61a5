// The peak resident memory of this process and of a finished child process.
#pragma once

#include <sys/resource.h>

namespace orvane {

// Starts a new peak (Linux keeps the high-water mark VmHWM and lets a process reset it), so
// that a benchmark row reports its own peak rather than the largest of the rows before it.
// Returns false where the reset is not available; the peak then counts from the start.
bool ResetPeakRss();

// The peak resident size in megabytes since the last reset (or since the start).
double PeakRssMegabytes();

// The peak resident size of a waited-for child, from its resource usage.
double PeakRssMegabytes(const rusage& child);

}  // namespace orvane
