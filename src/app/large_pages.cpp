/*
 * Restarts the program through /proc/self/exe with the large-page malloc tunable appended to
 * GLIBC_TUNABLES, because glibc reads it only at start; a tunable already present ends the
 * restarting.
 */
#include "app/large_pages.h"

#include <cstdlib>
#include <string>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace app {

void useLargeHeapPages(char** argv)
{
#if defined(__linux__)
    constexpr const char* kName = "GLIBC_TUNABLES";
    constexpr const char* kTunable = "glibc.malloc.hugetlb=1";
    const char* before = std::getenv(kName);
    const std::string was = before != nullptr ? before : "";
    if (was.find("glibc.malloc.hugetlb") != std::string::npos)
        return;
    const std::string now = was.empty() ? kTunable : was + ":" + kTunable;
    if (setenv(kName, now.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Reached only when execv failed; the environment is put back as it was.
    if (before != nullptr)
        setenv(kName, was.c_str(), 1);
    else
        unsetenv(kName);
#else
    static_cast<void>(argv);
#endif
}

} // namespace app
