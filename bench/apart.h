// Work a benchmark does in a process of its own: writing its drawing or its
// workbook before it measures (so that the heap the work leaves does not
// count in the memory of what is measured after it), or one measurement
// (so that its peak memory is its own), its result handed back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Runs `work` in a child process; returns what it returns (a value of plain
// bytes: a number or a struct of numbers; value-initialised when the child
// failed).
template <typename Work> auto inChildProcess(Work&& work)
{
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result>);
    std::fflush(nullptr); // what is printed so far is printed once
    Result result{};
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Result done = work();
        (void)!write(fds[1], &done, sizeof done);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    close(fds[1]);
    if (read(fds[0], &result, sizeof result) != sizeof result)
        result = Result{};
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

} // namespace bench
