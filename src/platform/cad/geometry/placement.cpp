/*
 * Places points, boxes and shapes by an insert's placement: each point is shifted from the base
 * point, scaled per axis, turned by the rotation and moved to the insertion point, while z is only
 * shifted. The box and shape functions take the cosine and sine once and run every point through
 * placeTurned. placeShape gives mapShape a MapKind built from the scales, which decides how curves
 * are carried over.
 */
#include "platform/cad/geometry/placement.h"

#include "platform/cad/geometry/box.h"
#include "platform/cad/geometry/shape_map.h"

#include <algorithm>
#include <cmath>

namespace cad::geom {

namespace {

bool uniform(const Placement& pl)
{
    // Sizes compared with a relative tolerance, so scales 2 and -2 count as uniform.
    const double ax = std::fabs(pl.xScale);
    const double ay = std::fabs(pl.yScale);
    return std::fabs(ax - ay) <= 1e-12 * std::max(ax, ay);
}

// Only one negative scale mirrors: x -1 with y 1 mirrors, while both -1 is a half turn.
bool mirrored(const Placement& pl) { return (pl.xScale < 0.0) != (pl.yScale < 0.0); }

// `place` with the cosine and sine of the rotation given.
Point placeTurned(const Placement& pl, double c, double s, const Point& p)
{
    // Scaling comes before the turn, measured from the base point.
    const double u = (p.x - pl.basePoint.x) * pl.xScale;
    const double v = (p.y - pl.basePoint.y) * pl.yScale;
    return {pl.insertion.x + u * c - v * s, pl.insertion.y + u * s + v * c,
            pl.insertion.z + p.z - pl.basePoint.z};
}

// How the placing treats curves: a similarity when both scales are alike.
detail::MapKind kindOf(const Placement& pl)
{
    // Scales 2 and -3 give: not uniform, mirrored, 2, then 3.
    return {uniform(pl), mirrored(pl), std::fabs(pl.xScale),
            std::max(std::fabs(pl.xScale), std::fabs(pl.yScale))};
}

} // namespace

Point place(const Placement& pl, const Point& p)
{
    return placeTurned(pl, std::cos(pl.rotation), std::sin(pl.rotation), p);
}

Box placedBox(const Placement& pl, const std::vector<Point>& points)
{
    const double c = std::cos(pl.rotation);
    const double s = std::sin(pl.rotation);
    Box out;
    for (const Point& p : points)
        include(out, placeTurned(pl, c, s, p));
    return out;
}

Polygon placeOutline(const Placement& pl, const Box& box)
{
    // An empty box gives no corners, so placeBox of it stays empty.
    if (isEmpty(box))
        return {};
    return Polygon{{place(pl, {box.minX, box.minY, 0.0}), place(pl, {box.maxX, box.minY, 0.0}),
                    place(pl, {box.maxX, box.maxY, 0.0}), place(pl, {box.minX, box.maxY, 0.0})}};
}

Box placeBox(const Placement& pl, const Box& box)
{
    Box out;
    // Under rotation this bounds the turned corners: a unit square turned 45 degrees gives a box
    // about 1.414 wide.
    for (const Point& p : placeOutline(pl, box).corners)
        include(out, p);
    return out;
}

Shape placeShape(const Placement& pl, const Shape& shape)
{
    const double c = std::cos(pl.rotation);
    const double s = std::sin(pl.rotation);
    return detail::mapShape([&](const Point& p) { return placeTurned(pl, c, s, p); }, kindOf(pl),
                            shape);
}

std::vector<Shape> placeShapes(const Placement& pl, const std::vector<Shape>& shapes)
{
    std::vector<Shape> out;
    out.reserve(shapes.size());
    for (const Shape& s : shapes)
        out.push_back(placeShape(pl, s));
    return out;
}

} // namespace cad::geom
