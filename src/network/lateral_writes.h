// What a naming run gives the drawn lines, written into them: the colour,
// and once the laterals are named the network address with the level and
// the hierarchical name ("MAA" items 1 to 7 and 9 as whole numbers, item 8
// the name) and the name the line shows ("SEWER" item 8). The lines drawn
// again in lateral order take it with them (line_order.h); the others, and
// every line of a run that stops early, get it here.
#pragma once

#include "network/lateral_scan.h"
#include "platform/cad/xdata.h"

#include <cstdint>

namespace network {

// Every extended-data group of line i (`all`, as GetXData("") gives it) with
// the run's "MAA" and "SEWER" items set when the laterals are named; the
// groups the line lacks are added.
[[nodiscard]] cad::XData namedGroups(const Laterals& w, std::int32_t i, cad::XData all);

// Writes the run's colour and, once named, its groups into line i itself.
// Throws cad::Error when the drawing fails.
void writeLine(Laterals& w, std::int32_t i);

// writeLine for every line of the run whose colour changed or, once named,
// for every line; nothing once the lines are settled, and they are settled
// afterwards.
void writeLines(Laterals& w);

} // namespace network
