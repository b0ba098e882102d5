// Placement of a block's contents by an insert: scaled about the block's
// base point, rotated and moved to the insertion point. Nested inserts
// compose by placing the inner result again with the outer placement.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <vector>

namespace cad::geom {

struct Placement {
    Point insertion;
    Point basePoint; // the block's base point
    double xScale = 1.0;
    double yScale = 1.0;
    double rotation = 0.0; // radians
};

// insertion + rotate(rotation) * ((p - basePoint) scaled by xScale, yScale);
// z is moved by the insertion's z only.
Point place(const Placement& pl, const Point& p);
// Box of the points placed, each exactly as `place` places it.
Box placedBox(const Placement& pl, const std::vector<Point>& points);
// Box holding the placed corners of box (exact without rotation, a bounding
// box of the turned box otherwise).
Box placeBox(const Placement& pl, const Box& box);
// The placed box as a filled outline: its four corners turned with the
// insert (the tight outline selections test an insert by).
Polygon placeOutline(const Placement& pl, const Box& box);
// The shape as the insert shows it. Under equal scales (mirroring included)
// circles, arcs and bulges stay exact; under unequal scales they become
// straight-span polylines with vertices on the true ellipse, 256 per turn.
// Polyline widths scale by the larger scale.
Shape placeShape(const Placement& pl, const Shape& shape);
std::vector<Shape> placeShapes(const Placement& pl, const std::vector<Shape>& shapes);

} // namespace cad::geom
