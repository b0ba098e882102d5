// Work a benchmark does before it measures (writing its drawing or its
// workbook), run in a child process, so that the heap the work leaves does
// not count in the memory of what is measured after it.
#pragma once

#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Runs `work` in a child process; returns the number it returns (0 when the
// child failed).
template <typename Work> int inChildProcess(Work&& work)
{
    std::fflush(nullptr); // what is printed so far is printed once
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const int result = work();
        (void)!write(fds[1], &result, sizeof result);
        std::_Exit(0);
    }
    close(fds[1]);
    int result = 0;
    if (read(fds[0], &result, sizeof result) != sizeof result)
        result = 0;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

} // namespace bench
