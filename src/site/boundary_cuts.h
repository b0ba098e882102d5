// Zone boundary lines drawn over one another. A zone drawn against a frame
// runs a side along a stretch of the frame's side; regions are made from
// lines that meet at their ends, so the frame's side is cut where the
// zone's side ends on it, as if it had been drawn in pieces. Pure geometry.
#pragma once

#include "site/zone_polygon.h"

#include <vector>

namespace site {

// For each of `lines`, the points where the lines running along it cut it:
// the ends, lying on it, of each other line longer than kOnSide whose two
// ends both lie within kOnSide of its line. An end within `clearOfEnds` in x
// and in y of one of its own ends is no cut (the boundary check joins such
// ends). In order from its start, each point once.
std::vector<std::vector<cad::Point>> cutsAlong(const std::vector<Piece>& lines, double clearOfEnds);

} // namespace site
