// How far apart straight segments lie in plan, for the tests of the indexes
// of segments against a plain search over every segment: whether two meet
// (cross, touch or overlap, decided exactly), their distance, and their
// distance in x and in y (the larger of the two, as the indexes' windows
// reach).
#pragma once

#include "platform/cad/geometry/orientation.h"
#include "platform/cad/geometry/shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace testsupport {

// Whether the closed segments share a point, without rounding error.
inline bool segmentsMeet(const cad::geom::Segment& s, const cad::geom::Segment& t)
{
    using cad::geom::detail::orientation;
    using cad::geom::detail::v2;
    const auto a = v2(s.a), b = v2(s.b), c = v2(t.a), d = v2(t.b);
    const int o1 = orientation(a, b, c);
    const int o2 = orientation(a, b, d);
    const int o3 = orientation(c, d, a);
    const int o4 = orientation(c, d, b);
    if (o1 != 0 || o2 != 0 || o3 != 0 || o4 != 0)
        return o1 * o2 <= 0 && o3 * o4 <= 0;
    // On one line (or points): their extents overlap in x and in y.
    return std::max(std::min(a.x, b.x), std::min(c.x, d.x))
               <= std::min(std::max(a.x, b.x), std::max(c.x, d.x))
           && std::max(std::min(a.y, b.y), std::min(c.y, d.y))
                  <= std::min(std::max(a.y, b.y), std::max(c.y, d.y));
}

// The distance from p to the segment.
inline double distanceTo(const cad::Point& p, const cad::geom::Segment& s)
{
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const double l2 = dx * dx + dy * dy;
    const double t =
        l2 > 0 ? std::clamp(((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(s.a.x + t * dx - p.x, s.a.y + t * dy - p.y);
}

// The distance from p to the segment in x and in y: the least over the
// segment's points of the larger of the two differences. That function of
// the point along the segment is convex and piecewise straight, so its
// least lies at an end or where a difference turns or the two are equal.
inline double reachTo(const cad::Point& p, const cad::geom::Segment& s)
{
    const double ex = p.x - s.a.x;
    const double ey = p.y - s.a.y;
    const double dx = s.b.x - s.a.x;
    const double dy = s.b.y - s.a.y;
    const auto at = [&](double t) {
        t = std::clamp(t, 0.0, 1.0);
        return std::max(std::fabs(ex - t * dx), std::fabs(ey - t * dy));
    };
    double least = std::min(at(0.0), at(1.0));
    for (const double t :
         {dx != 0 ? ex / dx : 0.0, dy != 0 ? ey / dy : 0.0,
          dx - dy != 0 ? (ex - ey) / (dx - dy) : 0.0, dx + dy != 0 ? (ex + ey) / (dx + dy) : 0.0})
        least = std::min(least, at(t));
    return least;
}

// The distance between the segments: 0 where they meet, else the least from
// an end of one to the other (the least of a convex function of the two
// points along them lies on the border of their range when not 0).
inline double apart(const cad::geom::Segment& s, const cad::geom::Segment& t)
{
    if (segmentsMeet(s, t))
        return 0.0;
    return std::min(
        {distanceTo(s.a, t), distanceTo(s.b, t), distanceTo(t.a, s), distanceTo(t.b, s)});
}

// The same in x and in y.
inline double reachApart(const cad::geom::Segment& s, const cad::geom::Segment& t)
{
    if (segmentsMeet(s, t))
        return 0.0;
    return std::min({reachTo(s.a, t), reachTo(s.b, t), reachTo(t.a, s), reachTo(t.b, s)});
}

} // namespace testsupport
