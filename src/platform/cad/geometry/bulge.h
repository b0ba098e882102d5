// The arc a bulged polyline span follows: its centre, radius, start angle
// and sweep worked out from the span's two vertices and its bulge, the one
// reading of a bulge the geometry and its callers share.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <optional>

namespace cad::geom {

// An arc round `centre` of `radius` from the angle `start` (radians from the
// x axis) turning `sweep` (positive counter-clockwise).
struct BulgeArc {
    Point centre;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
};

// The arc of the span from a to b with `bulge` (tan of a quarter of its
// sweep): its start angle is that of a seen from the centre, and the
// centre's z is a's. None for a straight span (bulge 0, or a and b one
// point in plan).
std::optional<BulgeArc> bulgeArc(const Point& a, const Point& b, double bulge);

} // namespace cad::geom
