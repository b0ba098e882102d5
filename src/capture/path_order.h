// The order in which "Update DWG" draws the sewer lines again: path after
// path, the paths taken in descending text order (character codes, letter
// case counting) of the lateral names of their downstream lines, equal
// names by the lower line number, each path from its downstream line up its
// chain of main upstream lines. It needs a whole network address: the own
// numbers exactly 1..n, the links within 0..n and every line on exactly one
// path; otherwise it names the first line that breaks it and orders nothing.
#pragma once

#include "capture/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace capture {

// What a selected line says of its place: "MAA" items 1 to 3 and the
// lateral name ("SEWER" item 8).
struct DrawnAddress {
    std::int32_t own = 0;  // the line's number
    std::int32_t down = 0; // the line receiving it; 0 at an outlet
    std::int32_t up = 0;   // its main upstream line; 0 for none
    std::string name;
};

struct PathOrder {
    // The selection members (from 1) in the new drawing order, from entry 1;
    // empty when the address is not whole.
    std::vector<std::int32_t> members;
    bool whole = true;
    AddressFault fault = AddressFault::NoAddress;
    std::int32_t member = 0; // the member (from 1) that breaks the address
};

// A line k ends a path when it has no downstream line or is not the main
// upstream line of the line it enters.
[[nodiscard]] PathOrder pathOrder(const std::vector<DrawnAddress>& selection);

} // namespace capture
