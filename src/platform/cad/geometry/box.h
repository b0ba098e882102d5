// Axis-aligned boxes (extents): building them from points and corners in any
// order, merging, and the closed overlap tests the selections and the
// spatial index use.
#pragma once

#include "platform/cad/geometry/shapes.h"

namespace cad::geom {

bool isEmpty(const Box& box);
// The box with corners a and b, given in any order.
Box boxOf(const Point& a, const Point& b);
// Grows box to hold p, or the other box (an empty box adds nothing).
void include(Box& box, const Point& p);
void include(Box& box, const Box& other);
// Whether the closed boxes share a point; an empty box shares none.
bool overlaps(const Box& a, const Box& b);
// Whether p lies in the closed box.
bool contains(const Box& box, const Point& p);

} // namespace cad::geom
