// Runs a Qt benchmark once per network size, each size in a process of its
// own (with an offscreen QApplication unless a platform is set), so that one
// drawing's heap does not slow the next. A number given on the command line
// runs that size only.
#pragma once

#include <QApplication>

#include <cstdlib>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {

template <typename Measure>
int eachSizeInQt(int argc, char** argv, std::vector<int> sizes, Measure measure)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1)
        sizes.assign(1, std::atoi(argv[1]));
    for (const int lines : sizes) {
        const pid_t child = fork();
        if (child == 0) {
            QApplication app(argc, argv);
            measure(lines);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 0;
}

} // namespace bench
