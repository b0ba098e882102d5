// The clock of the benchmarks that click buttons: the wall time of a step
// and the processor time the process took for it (on a machine shared with
// other work the wall clock also waits for others), with the peak memory
// counted afresh from the step's start.
#pragma once

#include <chrono>
#include <fstream>

#include <time.h>

namespace bench {

// The process's processor time, s.
inline double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Starts counting the peak memory afresh (the kernel's peak resident size).
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct Lap {
    double wall = 0; // s
    double cpu = 0;  // s
};

// The wall and processor time `step` takes.
template <typename Step> Lap timed(Step&& step)
{
    const auto at = std::chrono::steady_clock::now();
    const double cpuAt = cpuSeconds();
    step();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count(),
            cpuSeconds() - cpuAt};
}

} // namespace bench
