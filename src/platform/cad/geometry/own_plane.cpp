#include "platform/cad/geometry/own_plane.h"

#include "platform/cad/geometry/shape_map.h"

#include <cmath>

namespace cad::geom {

namespace {

// The arbitrary-axis rule of the file format: a plane whose normal lies
// this close to the z axis takes its x axis across the world's y axis,
// any other across the world's z axis.
constexpr double kArbitraryAxis = 1.0 / 64.0;
// How far off the z axis a normal may lean, for its length, and still face
// the plan: rounding in a written normal, not a tilt anyone drew.
constexpr double kFacesPlan = 1e-9;

struct Axes {
    Point ax{1.0, 0.0, 0.0};
    Point ay{0.0, 1.0, 0.0};
    Point az{0.0, 0.0, 1.0};
};

Point cross(const Point& a, const Point& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point unit(const Point& p)
{
    const double n = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return {p.x / n, p.y / n, p.z / n};
}

Axes axesOf(const Point& normal)
{
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z >= 0.0)
        return {};
    Axes a;
    a.az = unit(normal);
    const bool nearZ = std::fabs(a.az.x) < kArbitraryAxis && std::fabs(a.az.y) < kArbitraryAxis;
    a.ax = unit(cross(nearZ ? Point{0.0, 1.0, 0.0} : Point{0.0, 0.0, 1.0}, a.az));
    a.ay = unit(cross(a.az, a.ax));
    return a;
}

Point place(const Axes& a, const Point& p)
{
    return {p.x * a.ax.x + p.y * a.ay.x + p.z * a.az.x, p.x * a.ax.y + p.y * a.ay.y + p.z * a.az.y,
            p.x * a.ax.z + p.y * a.ay.z + p.z * a.az.z};
}

// How the plan shows the plane's curves: as curves when it faces the plan,
// mirrored from below.
detail::MapKind kindOf(const Axes& a)
{
    const bool flat = facesPlan(a.az);
    return {flat, flat && a.az.z < 0.0, 1.0, 1.0};
}

} // namespace

bool facesPlan(const Point& normal)
{
    const double n = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
    return std::fabs(normal.x) <= kFacesPlan * n && std::fabs(normal.y) <= kFacesPlan * n;
}

bool facesPlanFromAbove(const Point& normal)
{
    return normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0;
}

Point inDrawing(const Point& normal, const Point& p) { return place(axesOf(normal), p); }

Point fromDrawing(const Point& normal, const Point& p)
{
    // The axes are of unit length and at right angles: the inverse of the
    // turn is its transpose.
    const Axes a = axesOf(normal);
    return {p.x * a.ax.x + p.y * a.ax.y + p.z * a.ax.z, p.x * a.ay.x + p.y * a.ay.y + p.z * a.ay.z,
            p.x * a.az.x + p.y * a.az.y + p.z * a.az.z};
}

Polyline inPlan(const Point& normal, const Polyline& polyline)
{
    const Axes a = axesOf(normal);
    return detail::mapPolyline([&](const Point& p) { return place(a, p); }, kindOf(a), polyline);
}

Shape inPlan(const Point& normal, const Shape& shape)
{
    const Axes a = axesOf(normal);
    return detail::mapShape([&](const Point& p) { return place(a, p); }, kindOf(a), shape);
}

} // namespace cad::geom
