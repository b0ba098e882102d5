// The as-built snapshot: the current design of each line of the line table
// stored as the as-built group "asbilt" of its own drawing entity (Ent): a
// fresh group of twenty items, 0 but for item 7 Length, 9 Dia, 10 Slope,
// 11 GrUp, 12 GrDown and 14 InvUp, as single-precision numbers. Works on the
// drawn network's working set (network/drawn_net.h) and the line table as
// "Get Data" left it.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"
#include "platform/cad/xdata.h"

namespace capture {

// The group written for one line: "ASBILT", then items 1 to 20 under their
// codes (1, 2, 8, 15 and 20 text, the others real), all 0 (the text items
// "0") but for the six design values of `line`.
[[nodiscard]] cad::XData asbuiltGroup(const model::SewerLine& line);

// Nothing when nL is 0. Otherwise every line 1..nL gets its group on Ent(i);
// a line whose entity is gone is logged and left out; then every sewer line
// of the selection that the tables do not hold (neither Lines nor
// OuterLines: drawn since "Get Data") is logged and left as it was. The
// bar follows the lines and is cleared at the end; nothing else is logged.
// Throws cad::Error when the drawing fails.
[[nodiscard]] network::Outcome asbuiltSnapshot(network::DrawnNet& net);

} // namespace capture
