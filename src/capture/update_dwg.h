// "Update DWG": every sewer line drawn again in path order (path_order.h),
// so that the numbers the network address gives by drawing order follow
// the paths, and the address matched anew (network/match_net.h). The
// address of the selected lines is checked before the drawing is touched;
// each new line is complete (end points, layer, colour and every
// extended-data group of the old line) before its old line goes. Works on
// the drawn network's working set (network/drawn_net.h).
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

namespace capture {

// Takes the sewer-line selection (n lines), shows "Get data" and logs
// "Update Dwg"; reads each line's "MAA" items 1 to 7 and "SEWER" item 8
// (Esc: "Ready", nothing logged, Cancelled). A line without those groups or
// an address that is not whole (path_order.h) gets a box and a log line
// naming the line, and the run ends (Error) with the drawing unchanged.
// Then nPath = the greatest "MAA" item 7 (at least 1) and LatNames rows
// 0..n empty; the view is zoomed to the extents, layer "TEMP" made, status
// "Update Dwg"; the lines are drawn again in path order, each old line
// moved to "temp" once its new line is complete and erased at once;
// then MatchNet (its ending is the result; Ent holds the new lines).
// Throws cad::Error when the drawing fails.
[[nodiscard]] network::Outcome updateDwg(network::DrawnNet& net);

} // namespace capture
