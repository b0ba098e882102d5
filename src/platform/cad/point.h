// A point of the drawing: plan x and y and the elevation z, in drawing units.
// Coordinates are double precision everywhere (projected coordinates reach
// millions of metres). The plan direction between two points.
#pragma once

#include <cmath>
#include <numbers>

namespace cad {

struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline bool operator==(const Point& a, const Point& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The plan direction from `from` to `to` in radians, counter-clockwise from
// the x axis, from 0 up to 2 pi; 0 when both have the same x and y.
[[nodiscard]] inline double planAngle(const Point& from, const Point& to)
{
    const double a = std::atan2(to.y - from.y, to.x - from.x);
    return a < 0 ? a + 2.0 * std::numbers::pi : a;
}

} // namespace cad
