// A point of the drawing: plan x and y and the elevation z, in drawing units.
// Coordinates are double precision everywhere (projected coordinates reach
// millions of metres).
#pragma once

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

} // namespace cad
