// Manhole types and start drops: once the diameters and inverts are final,
// every line gets the drop at its start manhole (the largest fall from the
// end invert of a line entering that manhole to the line's start invert) and
// the type code of that manhole, chosen from the line's diameter, the
// manhole depth, the number of entering lines and the drop. Reads the links
// of connect.h; reports nothing.
#pragma once

#include "model/tables.h"

namespace network {

// For lines 1..nL: Links Mark := the drop at the start manhole (m, 0 when no
// line enters, negative when every entering line arrives below the start
// invert); Lines MhType := "T2", "T3", "T4", "T5", "T6", "T7", "T9", "T10",
// "T13" or blank, the last matching rule winning.
void mhtype(model::Tables& t);

} // namespace network
