// Runs a Qt benchmark once per network size, each size in a process of its
// own (with an offscreen QApplication unless a platform is set), so that one
// drawing's heap does not slow the next. A number given on the command line
// runs that size only. eachSizeApart hands back what each size measured,
// eachSizeInQt only runs them; printRatios prints the growth from the first
// size to the second.
#pragma once

#include "apart.h"

#include <QApplication>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bench {

// What `measure` returned for each size (a value of plain bytes), in the
// order of the sizes.
template <typename Measure>
auto eachSizeApart(int argc, char** argv, std::vector<int> sizes, Measure measure)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    std::vector<decltype(measure(0))> measured;
    for (const int lines : sizes)
        measured.push_back(inChildProcess([&] {
            QApplication app(argc, argv);
            return measure(lines);
        }));
    return measured;
}

template <typename Measure>
int eachSizeInQt(int argc, char** argv, std::vector<int> sizes, Measure measure)
{
    eachSizeApart(argc, argv, std::move(sizes), [&](int lines) {
        measure(lines);
        return 0;
    });
    return 0;
}

// "`label`: name ratio, ..." of the second size's seconds to the first's,
// when two sizes were measured.
template <std::size_t N>
void printRatios(const char* label, const char* const (&names)[N],
                 const std::vector<std::array<double, N>>& measured)
{
    if (measured.size() != 2)
        return;
    std::printf("%s:", label);
    for (std::size_t k = 0; k < N; ++k)
        std::printf(" %s %.1f%s", names[k],
                    measured[0][k] > 0 ? measured[1][k] / measured[0][k] : 0.0,
                    k + 1 < N ? "," : "\n");
}

} // namespace bench
