// The heap in large pages. A large drawing keeps millions of small records;
// with the kernel's 4 KB pages, filling fresh memory costs more page faults
// than the commands' own work. The C library's allocator asks for 2 MB pages
// when its tunable says so, and reads the tunable only when a process starts.
#pragma once

namespace app {

// Starts the running program again, with the same arguments, with the
// allocator's large-page tunable added to GLIBC_TUNABLES; returns at once
// when the tunable is already there (set by the first start or by the user),
// off Linux, or when the new start fails (the program then runs on with the
// environment as it was). Call first in main, before any thread exists.
void useLargeHeapPages(char** argv);

} // namespace app
