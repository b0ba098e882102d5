// The naming commands on the drawn network in one routine: "Set-lateral"
// (main lines by colour), "By Len" (by the longest upstream run) and
// "Mhname" (the manholes). They share the scan of the sewer lines and the
// cutting into laterals (lateral_scan.h); the lateral naming goes on with
// the names (lateral_naming.h), their formats (lateral_formats.h) and the
// lines drawn in lateral order with their name texts (line_order.h), the
// manhole naming with manhole_naming.h.
#pragma once

#include "network/lateral_scan.h"

#include <cstdint>

namespace network {

// Runs the naming of `mode` with `option`: the entry 0..7 of the "Latname
// Option" list for Colours and Lengths (-1 when none is chosen, named as 0),
// 10 + the entry of the "Mhname Option" list for Manholes. Every stage
// reports as its header says; the run stops at the first stage that does
// not complete and hands on how it ended. Throws cad::Error when the drawing
// fails.
[[nodiscard]] Outcome SetLatral(DrawnNet& net, NamingMode mode, std::int32_t option);

} // namespace network
