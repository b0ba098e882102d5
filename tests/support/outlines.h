// Outlines that cost a plain walk over every side the most, for the tests of
// the indexes and searches over polygon sides: a star of long spikes and a
// comb of long teeth, and a closed outline's sides.
#pragma once

#include "platform/cad/geometry/shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace testsupport {

// A star of `spikes` spikes round `centre`: its inner vertices at radius
// `inner` (the first at angle 0), its tips at `outer` halfway between.
inline std::vector<cad::Point> star(int spikes, double inner, double outer,
                                    const cad::Point& centre = {})
{
    std::vector<cad::Point> out;
    for (int k = 0; k < spikes; ++k) {
        const double a = 2 * std::numbers::pi * k / spikes;
        const double b = 2 * std::numbers::pi * (k + 0.5) / spikes;
        out.push_back({centre.x + inner * std::cos(a), centre.y + inner * std::sin(a), 0});
        out.push_back({centre.x + outer * std::cos(b), centre.y + outer * std::sin(b), 0});
    }
    return out;
}

// A comb of `teeth` teeth 2 wide and 2 apart, from y = 10 up to `height`, on
// a base from y = 0: the base's side from (0, 0) first.
inline std::vector<cad::Point> comb(int teeth, double height)
{
    std::vector<cad::Point> out{{0, 0, 0}, {4.0 * teeth - 2, 0, 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        const double x = 4.0 * t;
        out.insert(out.end(), {{x + 2, 10, 0}, {x + 2, height, 0}, {x, height, 0}, {x, 10, 0}});
    }
    return out;
}

// The sides of the closed outline through the points, the last back to the
// first.
inline std::vector<cad::geom::Segment> closedSides(const std::vector<cad::Point>& points)
{
    std::vector<cad::geom::Segment> sides;
    for (std::size_t i = 0; i < points.size(); ++i)
        sides.push_back({points[i], points[(i + 1) % points.size()]});
    return sides;
}

} // namespace testsupport
