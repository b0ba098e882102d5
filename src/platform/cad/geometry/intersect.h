// Intersection points of a line with another line or with a polyline (bulge
// arcs included), neither curve extended: what the drawing host's
// IntersectWith answers for these pairs.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <vector>

namespace cad::geom {

// The points where `line` meets `other`, in order along `other` (for a
// polyline: span by span in vertex order, along each span from its start
// vertex). A point met twice, such as a vertex shared by two spans, is
// listed once. A collinear overlap gives its two end points. Points within
// rounding distance of an end or vertex are that end or vertex exactly. The
// plan position is exact; z is taken along `line`. Empty when they do not meet.
std::vector<Point> intersectWith(const Segment& line, const Segment& other);
std::vector<Point> intersectWith(const Segment& line, const Polyline& other);

} // namespace cad::geom
