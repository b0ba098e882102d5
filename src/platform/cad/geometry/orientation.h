// The exact side of a line a point lies on, from double coordinates: the
// sign of the orientation determinant computed without rounding error (a
// floating-point filter first, exact expansion arithmetic where the filter
// cannot tell), and the same with the point moved by an infinitesimal step
// right and a far smaller one up, which settles every tie the same way.
#pragma once

#include "platform/cad/geometry/spans.h"

namespace cad::geom::detail {

// The sign of (a - c) x (b - c): 1 when a, b, c turn counter-clockwise (c
// left of the line from a to b), -1 clockwise, 0 on the line.
int orientation(V2 a, V2 b, V2 c);

// orientation(a, b, c + (e, d)) for infinitesimal e > 0 and d > 0, d far
// smaller than e: never 0 for a != b.
int orientationNudged(V2 a, V2 b, V2 c);

} // namespace cad::geom::detail
