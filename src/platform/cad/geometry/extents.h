// Extents (axis-aligned boxes) of the drawing's shapes: true extents of arcs
// and bulge spans, polyline widths included. The drawing window zooms to
// them and the selections use them to find candidates.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <vector>

namespace cad::geom {

// Box of a shape. A polyline span with widths covers its full outline: the
// quadrilateral of a straight span exactly, and for an arc span the ring
// sector of half the larger of its two widths on each side.
Box extents(const Shape& shape);
// Box of all shapes of a list (an insert's block contents, for example).
Box extents(const std::vector<Shape>& shapes);
// Appends the points whose box is the box of `shape` however a placement
// (geometry/placement.h: any rotation, scales, mirror) takes it: the ends of
// its straight spans, for a point, a segment, a polygon and a polyline
// without bulges or widths. False, appending nothing, for any other shape.
bool addBoundingPoints(const Shape& shape, std::vector<Point>& points);

} // namespace cad::geom
