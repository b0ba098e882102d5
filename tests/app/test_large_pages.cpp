// The program starts itself once more with the allocator's large-page
// tunable: the arguments are kept, tunables the user set stay in front, and
// a start that finds the tunable set runs on (no second restart, no loop).
#include "app/large_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// What the probe prints when started with `tunables` ("" for none) in its
// environment and the arguments "a b".
std::string probe(const std::string& tunables)
{
    const std::string command = (tunables.empty() ? std::string("env -u GLIBC_TUNABLES ")
                                                  : "env GLIBC_TUNABLES='" + tunables + "' ")
                                + KULDO_LARGE_PAGES_PROBE + " a b";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 256> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
        out += buffer.data();
    return out;
}

TEST(LargeHeapPages, theProgramStartsOnceMoreWithTheTunableAddedAndItsArgumentsKept)
{
    const struct {
        const char* before;
        const char* seen;
    } cases[] = {
        {"", "glibc.malloc.hugetlb=1 a b\n"},
        {"glibc.malloc.tcache_count=8", "glibc.malloc.tcache_count=8:glibc.malloc.hugetlb=1 a b\n"},
        {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0 a b\n"}, // the user's choice holds
    };
    for (const auto& c : cases)
        EXPECT_EQ(probe(c.before), c.seen) << "started with '" << c.before << "'";
}

} // namespace
