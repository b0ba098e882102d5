// The peak resident memory of the running benchmark, as the benchmarks print
// it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// Peak resident memory of this process in MB (0 where /proc does not say).
inline double peakMb()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

} // namespace bench
