// Started by tests/platform/cad/test_dxf_refusals.cpp: opens the drawing its
// argument names with the address space held to what the process uses plus
// 64 MB. Exits 0 when the drawing is refused by name and none stays open, 2
// when it is refused otherwise, 3 when it opens.
#include "platform/cad/application.h"
#include "platform/cad/errors.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's operator new ends the process when memory runs out,
// where the C++ library's throws std::bad_alloc, which the drawing host
// turns into its refusal. Here the memory comes from the sanitizer's malloc,
// which returns null when it runs out (allocator_may_return_null), and
// operator new throws then as the C++ library's does.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

void* operator new(std::size_t size)
{
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

int main(int argc, char** argv)
{
    if (argc != 2)
        return 1;
    const std::filesystem::path file = argv[1];
    std::ifstream status("/proc/self/status");
    std::string field;
    rlim_t usedKb = 0;
    while (status >> field)
        if (field == "VmSize:" && status >> usedKb)
            break;
    const rlim_t limit = (usedKb << 10) + (rlim_t{64} << 20);
    const rlimit held{limit, limit};
    setrlimit(RLIMIT_AS, &held);
    cad::Application app;
    try {
        app.Documents().Open(file);
    } catch (const cad::Error& e) {
        const bool named =
            e.description()
            == file.filename().string() + ": too large for the memory the program has left";
        std::_Exit(named && app.Documents().Count() == 0 ? 0 : 2);
    }
    std::_Exit(3);
}
