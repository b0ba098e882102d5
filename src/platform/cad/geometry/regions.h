// Regions made from lines joined at their ends (the drawing host's
// AddRegion), their areas and their explosion back into lines, and the area
// of a polyline.
#pragma once

#include "platform/cad/geometry/shapes.h"
#include "platform/cad/geometry/stop.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace cad::geom {

// A region: the boundary of one face, walked as one closed loop with the
// face on its left (counter-clockwise). Side i runs from loop[i] to
// loop[i + 1] (the last back to loop[0]) and lies on input line curves[i].
// A line that joins an island or a second loop to the boundary lies inside
// the face and is walked twice, once each way.
struct Region {
    std::vector<Point> loop;
    std::vector<std::size_t> curves;
};

// Regions of the lines, which meet only at their end points; ends join
// where their x and y are exactly equal (z is not compared). Lines that
// cross elsewhere are not split there. A zero-length line is ignored; of
// lines joining the same two ends only the first counts; lines that close
// no loop (dangling lines, repeatedly) are left out.
//
// The remaining lines fall into groups joined through shared ends. A group
// gives, when it has more than one bounded face, first its outer outline and
// then each bounded face; a group of one face gives that face. A separate
// loop lying in a face is a group of its own and is not cut out of it.
// Groups come in the order of their first line (lowest index); the faces of
// a group in the order of their first line, the face left of that line (as
// drawn) before the face right of it. Each loop starts where it first runs
// along its first line.
//
// Empty (no value) when the lines close no loop at all. `stop` is asked
// between the steps and along the faces traced (stop.h).
std::optional<std::vector<Region>> makeRegions(const std::vector<Segment>& lines,
                                               const Stop& stop = {});

// Area enclosed by the region's loop, square drawing units.
double regionArea(const Region& region);

// The region's boundary as lines in loop order, a line walked twice (inside
// the face) left out; lines that meet share their end points exactly (the
// values of the lines the region was made of).
std::vector<Segment> explode(const Region& region);

// Area of the polyline as if it were closed (straight closing span for an
// open polyline), bulge arcs included; positive whatever the direction.
double polylineArea(const Polyline& pl);

} // namespace cad::geom
