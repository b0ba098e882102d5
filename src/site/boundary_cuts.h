// Zone boundary lines drawn over one another or across one another. A zone
// drawn against a frame runs a side along a stretch of the frame's side;
// regions are made from lines that meet at their ends, so the frame's side
// is cut where the zone's side ends on it, as if it had been drawn in
// pieces. Two lines that cross (a zone drawn over a frame's side) are both
// cut where they cross, so that the zones end there instead of overlapping.
// Pure geometry; each asks `stop` on the way (cad::geom::Stop).
#pragma once

#include "platform/cad/geometry/stop.h"
#include "site/zone_polygon.h"

#include <vector>

namespace site {

// For each of `lines`, the points where the lines running along it cut it:
// the ends, lying on it, of each other line longer than kOnSide whose two
// ends both lie within kOnSide of its line. An end within `clearOfEnds` in x
// and in y of one of its own ends is no cut (the boundary check joins such
// ends). In order from its start, each point once.
std::vector<std::vector<cad::Point>> cutsAlong(const std::vector<Piece>& lines, double clearOfEnds,
                                               const cad::geom::Stop& stop = {});

// The lines as the regions are made of them: each cut where lines running
// along it end (cutsAlong, `clearOfEnds`), then each piece cut where others
// cross it (crossingsOf); the pieces of a line in order from its start, the
// lines in their order.
struct RegionPieces {
    std::vector<Piece> pieces;
    std::vector<std::size_t> owner; // per piece: the line it is of
    std::vector<bool> whole;        // per line: left in one piece
};
RegionPieces regionPieces(const std::vector<Piece>& lines, double clearOfEnds,
                          const cad::geom::Stop& stop = {});

// For each of `lines`, the points where another line crosses it: each runs
// on through the other, the point lying more than a micrometre off the ends
// of both (a line ending on another's middle crosses nothing). The two
// lines are given the very same point. In order from its start.
std::vector<std::vector<cad::Point>> crossingsOf(const std::vector<Piece>& lines,
                                                 const cad::geom::Stop& stop = {});

} // namespace site
