// How a pipe is drawn in height: its angle on the drawing (taken at the
// 1:1000 horizontal scale whatever the scale drawn) and its wall-to-wall
// thickness along the vertical in y units.
#pragma once

#include "model/tables.h"

#include <cmath>

namespace profile {

// arctan(10 Slope), radians.
[[nodiscard]] inline double pipeAngle(const model::SewerLine& l)
{
    return std::atan(10.0 * l.Slope);
}

// Dia / 1000 / cos(pipeAngle): 0.300304 for 300 mm at 0.0045.
[[nodiscard]] inline double pipeThickness(const model::SewerLine& l)
{
    return l.Dia / 1000.0 / std::cos(pipeAngle(l));
}

} // namespace profile
