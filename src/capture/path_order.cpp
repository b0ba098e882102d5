/*
 * Checks the address in three passes (own numbers, link ranges, then reachability while ordering)
 * and builds the order by walking each path from its end upward.
 */
#include "capture/path_order.h"

#include <algorithm>

namespace capture {

namespace {

// A broken result keeps members empty.
PathOrder broken(AddressFault fault, std::int32_t member)
{
    PathOrder o;
    o.whole = false;
    o.fault = fault;
    o.member = member;
    return o;
}

} // namespace

PathOrder pathOrder(const std::vector<DrawnAddress>& selection)
{
    const auto n = static_cast<std::int32_t>(selection.size());
    // The member of each line number.
    std::vector<std::int32_t> member(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t p = 1; p <= n; ++p) {
        const DrawnAddress& a = selection[static_cast<std::size_t>(p - 1)];
        if (a.own < 1 || a.own > n)
            return broken(AddressFault::NumberOutside, p);
        std::int32_t& m = member[static_cast<std::size_t>(a.own)];
        // Example: two lines both numbered 3; the second one's position is reported.
        if (m != 0)
            return broken(AddressFault::NumberTwice, p);
        m = p;
    }
    for (std::int32_t p = 1; p <= n; ++p) {
        const DrawnAddress& a = selection[static_cast<std::size_t>(p - 1)];
        if (a.down < 0 || a.down > n || a.up < 0 || a.up > n)
            return broken(AddressFault::LinkOutside, p);
    }
    // Every index 1..n has a member at this point, because n distinct numbers in 1..n fill all n
    // slots.
    auto line = [&](std::int32_t k) -> const DrawnAddress& {
        return selection[static_cast<std::size_t>(member[static_cast<std::size_t>(k)] - 1)];
    };

    std::vector<std::int32_t> ends;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t down = line(k).down;
        // A line also ends a path when the line it enters names a different main upstream line.
        if (down == 0 || line(down).up != k)
            ends.push_back(k);
    }
    // A stable sort in descending order of names, so ends with equal names keep their ascending
    // line order.
    std::stable_sort(ends.begin(), ends.end(),
                     [&](std::int32_t a, std::int32_t b) { return line(a).name > line(b).name; });

    PathOrder o;
    o.members.reserve(static_cast<std::size_t>(n) + 1);
    // Placeholder, so the new order starts at entry 1.
    o.members.push_back(0);
    std::vector<bool> placed(static_cast<std::size_t>(n) + 1, false);
    for (const std::int32_t end : ends) {
        // Each turn places a line not placed before, so the walks take n
        // turns at the most.
        for (std::int32_t c = end; c != 0; c = line(c).up) {
            // This happens when two lines name the same main upstream line: the second walk
            // reaches it again.
            if (placed[static_cast<std::size_t>(c)])
                return broken(AddressFault::ReachedTwice, member[static_cast<std::size_t>(c)]);
            placed[static_cast<std::size_t>(c)] = true;
            o.members.push_back(member[static_cast<std::size_t>(c)]);
        }
    }
    for (std::int32_t k = 1; k <= n; ++k)
        if (!placed[static_cast<std::size_t>(k)])
            return broken(AddressFault::NotReached, member[static_cast<std::size_t>(k)]);
    return o;
}

} // namespace capture
