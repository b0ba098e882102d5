// The lateral names as the lines show them: after the naming, the path rows
// are ordered by the name of their head line, greatest first, and logged;
// the formats prefix-01, L01 and Latno-101/1010/10101 then give every line a
// shorter name to show ("SEWER" item 8), the laterals visited from the
// smallest name upwards, so that a lateral comes before those that branch
// from it. "MAA" item 8 keeps the hierarchical name.
#pragma once

#include "network/lateral_naming.h"

namespace network {

// Orders rows 1..nPath of Path (columns 1 and 2) by the name of their head
// line, descending (name_order.h), logging each name greatest first, and
// renames the lines for the formats:
// - prefix-01: for each outlet line in number order, every lateral whose last
//   line's name begins with the outlet's name becomes name & "-" & its count;
// - L01: "L" & a count that rises where the name changes;
// - Latno-101, -1010, -10101: a lateral whose last line's name has at most
//   3, 4 or 5 characters keeps it and is the base of the laterals after it,
//   which become base & "-" & 2, 3 ... (the base counting as 1); a line
//   whose name is that short ends the renaming of its lateral.
// Result: Completed, or Error after a walk in a loop.
[[nodiscard]] Outcome formatNames(Laterals& w, LatnameOption option);

} // namespace network
