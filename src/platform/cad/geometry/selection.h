// The three geometric selection tests of the drawing host's selection sets:
// crossing window, fence and window polygon. Points, lines, circles, arcs and
// polylines are tested as curves along their centre lines (a circle's
// inside is empty, widths are left out); a Polygon shape (text rectangle,
// solid, insert box) as a filled area.
#pragma once

#include "platform/cad/geometry/polygon_index.h"
#include "platform/cad/geometry/shapes.h"

#include <vector>

namespace cad::geom {

// Crossing window: the shape touches the closed box with corners c1 and c2
// (any order) or lies in it. Corners that coincide make a window at one
// point, which takes every shape passing through that point.
bool crossesWindow(const Shape& shape, const Point& c1, const Point& c2);

// Fence: the open polyline through the fence points touches or crosses the
// shape; touching at an end of either counts. A one-point fence is a point.
// No fence points select nothing.
bool touchesFence(const Shape& shape, const std::vector<Point>& fence);

// Window polygon: the shape lies wholly and strictly inside the closed
// polygon through the given points (closing edge implied; a repeated closing
// point and repeated points are allowed). A shape touching the boundary
// anywhere is not inside. Fewer than three distinct points enclose nothing.
// The polygon indexed once tests many shapes at the cost of the sides near
// each.
bool insidePolygon(const Shape& shape, const PolygonIndex& polygon);
bool insidePolygon(const Shape& shape, const std::vector<Point>& polygon);

} // namespace cad::geom
