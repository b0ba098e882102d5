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

} // namespace cad::geom
