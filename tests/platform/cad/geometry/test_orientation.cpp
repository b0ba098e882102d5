// The exact side of a line a point lies on, where doubles round the answer
// away: points on a line at projected coordinates, and one unit in the last
// place off it.
#include "platform/cad/geometry/orientation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cad::geom::detail::orientation;
using cad::geom::detail::orientationNudged;
using cad::geom::detail::V2;

TEST(Orientation, tellsPointsOnALineFromPointsOneLastPlaceOffItExactly)
{
    // On the line y = x + 0.5 through large coordinates, exactly.
    const V2 a{4012345.5, 4012346.0};
    const V2 b{4012445.5, 4012446.0};
    for (const double x : {4012300.25, 4012395.125, 4012500.0}) {
        const V2 on{x, x + 0.5};
        EXPECT_EQ(orientation(a, b, on), 0) << x;
        EXPECT_EQ(orientation(a, b, {on.x, std::nextafter(on.y, 1e300)}), 1) << x;
        EXPECT_EQ(orientation(a, b, {on.x, std::nextafter(on.y, -1e300)}), -1) << x;
        EXPECT_EQ(orientation(b, a, {on.x, std::nextafter(on.y, 1e300)}), -1) << x;
    }
    EXPECT_EQ(orientation({0, 0}, {1, 0}, {0.5, 1e-300}), 1);
}

TEST(Orientation, aNudgedPointLiesRightOfARisingLineThroughItAndAboveALevelOne)
{
    const V2 p{5, 5};
    EXPECT_EQ(orientationNudged({0, 0}, {10, 10}, p), -1) << "rising: nudged right is below";
    EXPECT_EQ(orientationNudged({10, 10}, {0, 0}, p), 1);
    EXPECT_EQ(orientationNudged({0, 0}, {10, 0}, {5, 0}), 1) << "level: nudged up is left";
    EXPECT_EQ(orientationNudged({10, 0}, {0, 0}, {5, 0}), -1);
    EXPECT_EQ(orientationNudged({5, 0}, {5, 10}, p), -1) << "upright: nudged right";
    EXPECT_EQ(orientationNudged({0, 0}, {10, 10}, {5, 6}), 1) << "off the line: as it lies";
}

} // namespace
