// Where two points of the drawn network count as the same point: their x and
// their y each differ by less than 0.1 drawing units (strict, each tested on
// its own, z ignored). Blocks are found at the start of their line and the
// drawn lines are checked and joined by this test.
#pragma once

#include "platform/cad/point.h"

#include <cmath>

namespace capture {

inline constexpr double kCoincide = 0.1; // drawing units, in x and in y

[[nodiscard]] inline bool coincide(const cad::Point& a, const cad::Point& b)
{
    return std::fabs(a.x - b.x) < kCoincide && std::fabs(a.y - b.y) < kCoincide;
}

} // namespace capture
