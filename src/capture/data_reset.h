// "Data Reset": the design data the sewer lines carry in the drawing
// cleared: both end points at level 0, the line data "sewer" from item 2 on
// (the upstream manhole name stays) and the network address "maa" set to 0
// under their group codes (a text item then holds "0"). "PACKAGE",
// "asbilt", layer and colour stay. Works on the drawn network's working set
// (network/drawn_net.h); the command asks for the confirmation first.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

namespace capture {

// Resets every line of the sewer-line selection in order. A line that lacks
// "sewer" or "maa" is left as it was, with a log line naming it. Esc before
// a line: "Ready", nothing logged, the lines done stay reset (Cancelled).
// At the end "Data Reset..." is logged and the bar cleared. Throws
// cad::Error when the drawing fails.
[[nodiscard]] network::Outcome dataReset(network::DrawnNet& net);

} // namespace capture
