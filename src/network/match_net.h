// The network address in the drawing ("Match"): the topology of the drawn
// sewer lines, found from their end points, written into each line's "MAA"
// group: its own number (its place in the sewer-line selection), the line
// downstream, the main upstream line (the first entering line that bears the
// line's lateral name) and up to three further upstream lines. Ends meet when
// their x and their y each differ by less than 0.1 drawing units, in double
// precision. Uses the working set of drawn_net.h and the point grid.
#pragma once

#include "network/drawn_net.h"
#include "network/outcome.h"

namespace network {

// Logs "Match ", activates the drawing, takes the sewer-line selection (n
// lines), logs "Active Document =" & the drawing's name, shows "Get data"
// and logs "Get Data"; re-sizes Ent to 0..n with Ent(k) the k-th line. A
// line without an "MAA" group holding items 1 to 6 ends the run with the box
// "Edit Error" before anything is written; Esc while the lines are read ends
// it with "Cancel" (Cancelled), nothing written. Then "Match SewerNet
// Address" (status and log) and every line's items 1 to 6 are written as
// whole numbers under their group codes, the other items as read; a fifth
// line entering one node gets marker 44 "More branches! (Error #44)" at its
// end point and takes item 6. A group gone when its line is written logs
// "Edit Error " and ends the run (Error). Finally the bar is cleared and
// "Match..." logged. Throws cad::Error when the drawing fails.
[[nodiscard]] Outcome MatchNet(DrawnNet& net);

} // namespace network
