// The drawing made to follow the laterals: every sewer line is drawn again,
// lateral by lateral in the order of the path rows, so that the numbers the
// network address gives by drawing order follow the laterals; the network
// address is then matched again (match_net.h) and a text with the lateral
// name is written beside every line on layer "Latral".
#pragma once

#include "network/lateral_scan.h"

namespace network {

// Draws each line of the laterals of rows 1..nPath once again (with "Up to
// Down" from the last line up the main upstream lines, else from the head
// down): the new line has the old one's end points and layer, the run's
// colour and every extended-data group of the old line with the run's
// items (lateral_writes.h), and is in place before the old line is erased;
// Ent follows. A line no lateral reaches gets the run's items in place.
// Then MatchNet; the old texts on "Latral" are erased ("Set Latname Text")
// and each line gets its "SEWER" item 8 as a text of height 1, 4.2 drawing
// units beside its middle, turned to read from left to right; the bar is
// cleared and "Set Lateral ..." logged. Result: Completed; what MatchNet
// ended with when it did not complete; Error after a walk in a loop.
// Throws cad::Error when the drawing fails.
[[nodiscard]] Outcome orderLines(Laterals& w);

// Where the name text of the line from (x1, y1) to (x2, y2) goes: its
// insertion point (z 0) and its rotation in radians.
struct NamePlace {
    cad::Point at;
    double rotation = 0;
};
[[nodiscard]] NamePlace namePlace(double x1, double y1, double x2, double y2);

} // namespace network
