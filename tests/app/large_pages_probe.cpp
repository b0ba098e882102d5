// Started by tests/app/test_large_pages.cpp: takes the large heap pages as
// the program does, then prints the tunables it runs with and its arguments.
#include "app/large_pages.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    app::useLargeHeapPages(argv);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("%s", tunables != nullptr ? tunables : "(none)");
    for (int i = 1; i < argc; ++i)
        std::printf(" %s", argv[i]);
    std::printf("\n");
    return 0;
}
