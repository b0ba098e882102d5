// Where the annotation turns its texts, and the colour bands of "Direct":
// tables of directions, velocities and depths with the values the plan
// must show.
#include "annotate/direction_blocks.h"
#include "annotate/placing.h"

#include <gtest/gtest.h>

namespace {

constexpr double kProgramPi = 3.14159;

TEST(TextRotation, keepsTextsAlongALineUpright)
{
    struct Case {
        cad::Point s, e;
        double degrees; // the rotation, in the program's degrees
    };
    const double steep = -87 * kProgramPi / 180; // a direction 87 degrees below the horizontal
    const double at85 = -85 * kProgramPi / 180;
    const Case cases[] = {
        {{0, 0}, {10, 10}, 45},
        {{10, 0}, {0, 0}, 0},     // drawn right to left
        {{0, 0}, {10, 0}, 0},     // left to right
        {{0, 10}, {0, 0}, 90},    // straight down (270)
        {{0, 0}, {0, 10}, 90},    // straight up
        {{20, 20}, {10, 10}, 45}, // 225
        {{0, 0}, {std::cos(steep), std::sin(steep)}, -267},
        {{0, 0}, {std::cos(at85), std::sin(at85)}, -85},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(annotate::textRotation(c.s, c.e) * 180 / kProgramPi, c.degrees, 1e-3)
            << c.e.x << "," << c.e.y;
}

TEST(DirectionColours, followTheVelocityAndDepthBands)
{
    const std::pair<float, int> velocities[] = {{0.1F, 1}, {0.3F, 2}, {0.59F, 2}, {0.6F, 3},
                                                {1.0F, 4}, {2.0F, 5}, {3.0F, 6},  {9.0F, 6}};
    for (const auto& [v, colour] : velocities)
        EXPECT_EQ(annotate::directVelocityColour(v), colour) << v;
    EXPECT_FALSE(annotate::directVelocityColour(0).has_value());
    EXPECT_FALSE(annotate::directVelocityColour(-1).has_value());

    const std::pair<float, int> depths[] = {{0.5F, 1}, {2, 2}, {2.99F, 2}, {3, 3},
                                            {6.5F, 6}, {7, 7}, {12, 7}};
    for (const auto& [d, colour] : depths)
        EXPECT_EQ(annotate::directDepthColour(100 + d, 100), colour) << d;
    EXPECT_FALSE(annotate::directDepthColour(100, 100).has_value());
    EXPECT_FALSE(annotate::directDepthColour(0, 99).has_value());
}

} // namespace
