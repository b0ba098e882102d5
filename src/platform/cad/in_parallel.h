// Work over many items split among the processor's cores: the drawing
// index reads the boxes of the hundreds of thousands of blocks a command
// makes in one go. `work(from, to)` is called for runs of items that
// together cover [0, count) once: from threads of its own when there are at
// least `least` items (what threads the system refuses would have done is
// done by the others), else here at once, as cheaply as a call. It must
// read only what no other thread changes meanwhile and write only to its
// own items. Returns when every run has ended; the first exception a run
// threw is thrown here then.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace cad {

template <typename Work>
void inParallel(std::size_t count, std::size_t least, Work work)
{
    // The system is asked once: it reads a file for it.
    static const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    if (count < least || cores <= 1) {
        work(std::size_t{0}, count);
        return;
    }
    // Runs are taken in turn from a shared count, so that a thread the
    // system holds back leaves its share to the others.
    const std::size_t runs = cores * 16;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failed;
    std::mutex failing;
    auto run = [&] {
        try {
            for (std::size_t r = next++; r < runs; r = next++)
                work(count * r / runs, count * (r + 1) / runs);
        } catch (...) {
            const std::lock_guard lock(failing);
            if (!failed)
                failed = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(cores - 1);
        try {
            for (std::size_t part = 1; part < cores; ++part)
                threads.emplace_back(run);
        } catch (const std::system_error&) {
            // The runs left are taken by the threads made and by this one.
        }
        run();
    }
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace cad
