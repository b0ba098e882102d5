// The order of "Update DWG": paths by descending lateral name, equal names
// by the lower line number, each from its downstream line up the main
// upstream lines; an address that is not whole names its first bad line.
#include "capture/path_order.h"

#include <gtest/gtest.h>

namespace {

using capture::AddressFault;
using capture::DrawnAddress;

TEST(pathOrder, placesEveryLineOnceOrNamesTheLineThatBreaksTheAddress)
{
    struct Case {
        const char* what;
        // The position in this list, from 1, is the member number that the order and a fault
        // report use, not the line's own number. In the second case, member 1 has own number 2.
        std::vector<DrawnAddress> lines; // selection members 1..n
        // Left empty for cases where the address is expected to fail.
        std::vector<std::int32_t> members;
        AddressFault fault = AddressFault::NoAddress;
        // For failing cases, the member that breaks the address. For a number given twice it is
        // the later member (3, not 2).
        std::int32_t member = 0;
    };
    const std::vector<Case> cases{
        {"L2 is placed before L10 (text order), each path from its outlet end up",
         {{1, 3, 0, "L2"}, {2, 4, 5, "L10"}, {3, 2, 1, "L2"}, {4, 0, 2, "L10"}, {5, 2, 0, "L10"}},
         {3, 1, 4, 2, 5}},
        {"the numbers need not follow the selection", {{2, 0, 1, "A"}, {1, 2, 0, "A"}}, {1, 2}},
        {"equal names go by the lower line number",
         {{1, 0, 0, "L1"}, {2, 0, 0, "L1"}, {3, 0, 0, "L1"}},
         {1, 2, 3}},
        {"empty names come last, by line number, and are all placed",
         {{1, 0, 0, ""}, {2, 0, 0, "a"}, {3, 0, 0, ""}, {4, 0, 0, "B"}},
         {2, 4, 1, 3}},
        {"letter case counts: lower case letters come after capitals",
         {{1, 0, 0, "ZZ"}, {2, 0, 0, "aa"}},
         {2, 1}},
        {"a line entering as a branch starts a path of its own",
         {{1, 0, 2, "M"}, {2, 1, 0, "M"}, {3, 1, 0, "Z"}},
         {3, 1, 2}},
        {"an own number above n",
         {{1, 0, 0, ""}, {3, 0, 0, ""}},
         {},
         AddressFault::NumberOutside,
         2},
        {"an own number 0", {{0, 0, 0, ""}}, {}, AddressFault::NumberOutside, 1},
        {"an own number twice",
         {{1, 0, 0, ""}, {2, 0, 0, ""}, {2, 0, 0, ""}},
         {},
         AddressFault::NumberTwice,
         3},
        {"a link outside 0..n", {{1, 0, 0, ""}, {2, 0, 3, ""}}, {}, AddressFault::LinkOutside, 2},
        {"a negative link", {{1, -1, 0, ""}}, {}, AddressFault::LinkOutside, 1},
        {"a line that is its own main upstream line",
         {{1, 0, 1, ""}},
         {},
         AddressFault::ReachedTwice,
         1},
        {"a branch taken as main line: two walks reach one line",
         {{1, 0, 2, "A"}, {2, 1, 3, "A"}, {3, 2, 0, "A"}, {4, 3, 3, "B"}},
         {},
         AddressFault::ReachedTwice,
         3},
        {"a ring of two lines: no path reaches it",
         {{1, 0, 0, ""}, {2, 3, 3, ""}, {3, 2, 2, ""}},
         {},
         AddressFault::NotReached,
         2},
    };
    for (const Case& c : cases) {
        const capture::PathOrder o = capture::pathOrder(c.lines);
        // An address that is not whole must give no order at all, only the fault and its member.
        if (c.members.empty()) {
            EXPECT_FALSE(o.whole) << c.what;
            EXPECT_EQ(o.fault, c.fault) << c.what;
            EXPECT_EQ(o.member, c.member) << c.what;
            EXPECT_TRUE(o.members.empty()) << c.what;
            continue;
        }
        // Stops here so that a partial order is never compared.
        ASSERT_TRUE(o.whole) << c.what;
        // The order is kept from index 1, so slot 0 is skipped before comparing.
        EXPECT_EQ(std::vector<std::int32_t>(o.members.begin() + 1, o.members.end()), c.members)
            << c.what;
    }
}

} // namespace
