// Curves of zone sides and area polygons followed by straight chords, pure
// geometry: an arc, or a bulged span of a polyline, becomes chords close
// enough that no point of the curve lies more than kFollow off them, their
// points between the arc's ends set a little outside it so that the chords
// enclose the very area the arc does; so a zone's area, and what lies
// inside it, are those of the curve as drawn.
#pragma once

#include "platform/cad/geometry/shapes.h"
#include "platform/cad/point.h"

#include <vector>

namespace site {

// How far a chord may run off its curve at most, m.
inline constexpr double kFollow = 0.01;

// The points along the arc round `centre` of `radius` from the angle `from`
// (radians) turning `sweep` (positive counter-clockwise): its ends, and
// between them points at equal angles, as far outside the arc as makes the
// chords enclose the arc's area with its centre.
std::vector<cad::Point> followArc(const cad::Point& centre, double radius, double from,
                                  double sweep);

// The points along the span from a to b of `bulge` (tan of a quarter of its
// sweep, positive counter-clockwise): a and b alone for a straight span.
std::vector<cad::Point> followSpan(const cad::Point& a, const cad::Point& b, double bulge);

// One span followed: its points, and the circle its curve lies on (radius
// 0 for a straight span); its points between the ends stand just outside
// that circle.
struct Followed {
    std::vector<cad::Point> points;
    cad::Point centre;
    double radius = 0.0;
};

// A polyline as drawn, span by span: the points of each span (followSpan),
// the closing span of a closed polyline last; a span's first point is the
// last point of the span before it. Spans of no length are left out.
std::vector<Followed> followPolyline(const cad::geom::Polyline& pl);

// The point of the circle round `centre` of `radius` in the direction of p
// from the centre: a followed point put back onto its curve.
cad::Point ontoCircle(const cad::Point& centre, double radius, const cad::Point& p);

// The outline of a polyline as drawn, as the area commands take it for a
// polygon: each vertex (z 0) followed by the points inside its bulged span
// (the closing span's after the last vertex of a closed polyline).
std::vector<cad::Point> followedOutline(const cad::geom::Polyline& pl);

} // namespace site
