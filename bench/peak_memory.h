// The peak resident memory of the running benchmark, as the benchmarks print
// it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// A memory figure of this process in MB from /proc/self/status ("VmHWM:"
// the peak resident memory, "VmRSS:" the present one; 0 where it does not say).
inline double statusMb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0;
    return 0.0;
}

// Peak resident memory of this process in MB.
inline double peakMb() { return statusMb("VmHWM:"); }

} // namespace bench
