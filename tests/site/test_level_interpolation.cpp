/*
 * Tests site::interpolateLevel, which gives a node a level from nearby spots and reports the rule
 * that produced it: None, Near, Single or Mean. Spots are placed by distance and bearing around a
 * fixed node with `at`. Expected means come from `mean`, an inverse-square-distance weighted
 * average. One table of cases runs through a single loop that checks rule and level together. A
 * second test puts a spot at the drawing's origin (0,0) to show it fills a quadrant slot like any
 * other.
 */
#include "site/level_interpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using site::interpolateLevel;
using site::NodeLevel;
using site::Spot;
using Rule = NodeLevel::Rule;

// The centre every `at` spot is placed around; its z is 0 and plays no part in the distances.
constexpr cad::Point kNode{1000, 2000, 0};

// A spot at distance d from the node in direction `deg` (degrees from east).
Spot at(double d, double deg, double level)
{
    // Degrees to radians: 90 gives pi/2, so the spot lies due north of the node.
    const double a = deg * 3.141592653589793 / 180;
    // The third member of a Spot is its level, not a height used in the distance.
    return {kNode.x + d * std::cos(a), kNode.y + d * std::sin(a), level};
}

// The weighted mean of spots given by (distance, level), to hundredths.
double mean(const std::vector<std::pair<double, double>>& spots)
{
    // w sums the weights 1/d² and wz the levels times their weights.
    double w = 0;
    double wz = 0;
    for (const auto& [d, z] : spots) {
        w += 1 / (d * d);
        // For distances 3 and 6 with levels 10 and 20: wz = 10/9 + 20/36 ≈ 1.667 and w = 1/9 +
        // 1/36 ≈ 0.139, so the mean is 12.
        wz += z / (d * d);
    }
    // Under the default rounding mode, nearbyint rounds to nearest with ties to even, which is
    // what the two half-hundredth cases expect.
    return std::nearbyint(wz / w * 100) / 100;
}

// `what` names the case in failure output; `rule` and `level` are the expected NodeLevel.
struct Case {
    const char* what;
    std::vector<Spot> spots;
    Rule rule;
    double level;
};

TEST(InterpolateLevel, followsTheQuadrantRule)
{
    const std::vector<Case> cases = {
        {"no spot", {}, Rule::None, 0},
        {"a spot 1.5 away decides, whatever the others give",
         {at(5, 10, 30), at(1.5, 200, 12.345), at(1.2, 100, 99)},
         Rule::Near,
         12.345},
        {"a spot exactly 2 away is a candidate",
         {at(2, 45, 10), at(4, 135, 20)},
         Rule::Mean,
         mean({{2, 10}, {4, 20}})},
        {"a spot near the node reading 0 is no level: the candidates decide",
         {at(0.5, 30, 0), at(3, 45, 10), at(6, 135, 20)},
         Rule::Mean,
         12},
        {"a negative level near the node is a level", {at(1, 30, -0.45)}, Rule::Near, -0.45},
        {"candidates 3 and 6 away, levels 10 and 20, give 12",
         {at(3, 45, 10), at(6, 135, 20)},
         Rule::Mean,
         12},
        {"a half hundredth goes to the even one (1.125)",
         {{kNode.x + 4, kNode.y, 1}, {kNode.x, kNode.y + 4, 1.25}},
         Rule::Mean,
         1.12},
        {"a half hundredth goes to the even one (1.375)",
         {{kNode.x + 4, kNode.y, 1.25}, {kNode.x, kNode.y + 4, 1.5}},
         Rule::Mean,
         1.38},
        {"one usable candidate 9.99 away gives its level unrounded",
         {at(9.99, 60, 47.123)},
         Rule::Single,
         47.123},
        {"one usable candidate 10 away gives none", {at(10, 60, 47)}, Rule::None, 0},
        {"zero and negative levels take slots but are not used",
         {at(3, 10, 0), at(4, 100, 0), at(5, 190, -2), at(6, 280, 33.3)},
         Rule::Single,
         33.3},
        {"spots exactly west and south belong to no quadrant",
         {{kNode.x - 3, kNode.y, 50}, {kNode.x, kNode.y - 4, 60}, at(5, 45, 10)},
         Rule::Single,
         10},
        {"spots exactly east and north are in the first quadrant",
         {{kNode.x + 3, kNode.y, 10}, {kNode.x, kNode.y + 6, 20}},
         Rule::Mean,
         12},
        // 5, 8, 7, 6, 4 fill the slots; 4.5 replaces the first farther
        // slot (5), not the farthest (8).
        {"a sixth spot replaces the first farther slot",
         {at(5, 10, 1), at(8, 20, 2), at(7, 30, 3), at(6, 40, 4), at(4, 50, 5), at(4.5, 60, 6)},
         Rule::Mean,
         mean({{4.5, 6}, {8, 2}, {7, 3}, {6, 4}, {4, 5}})},
        // Slot 5 is never given up, though it lies farther than the newcomer.
        {"a spot is left out when only the last slot lies farther",
         {at(3, 10, 1), at(3, 20, 2), at(3, 30, 3), at(3, 40, 4), at(9, 50, 5), at(4, 60, 6)},
         Rule::Mean,
         mean({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {9, 5}})},
        {"each quadrant keeps five",
         {at(3, 10, 1), at(3, 20, 1), at(3, 30, 1), at(3, 40, 1), at(3, 50, 1), at(3, 60, 9),
          at(3, 120, 2)},
         Rule::Mean,
         mean({{3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 2}})},
    };
    // Each case runs on its own, so the spots of one case never affect another.
    for (const Case& c : cases) {
        const NodeLevel got = interpolateLevel(kNode, c.spots);
        EXPECT_EQ(got.rule, c.rule) << c.what;
        // EXPECT_DOUBLE_EQ allows only a few ULPs, so each expected mean must be computed and
        // rounded the same way interpolateLevel does it.
        EXPECT_DOUBLE_EQ(got.level, c.level) << c.what;
    }
}

TEST(InterpolateLevel, aSpotAtTheDrawingsOriginIsAsGoodAsAnyOther)
{
    const cad::Point node{3, 4, 0};
    // Seen from the node (3,4): the first five spots lie east and northeast, at distances 3 to 5.
    // (0,0) and (1,1) lie southwest, at 5 and hypot(2,3). (0,8) and (1,8) lie northwest, at 5 and
    // hypot(2,4).
    const NodeLevel got = interpolateLevel(node, std::vector<Spot>{{6, 4, 1},
                                                                   {6, 5, 1},
                                                                   {7, 4, 1},
                                                                   {7, 5, 1},
                                                                   {8, 4, 1},
                                                                   {0, 0, 7},
                                                                   {0, 8, 20},
                                                                   {1, 8, 20},
                                                                   {1, 1, 30}});
    // The spot at (0, 0) fills the third quadrant's first slot like any
    // other: the later spot there takes the second slot, not its place.
    EXPECT_EQ(got.rule, Rule::Mean);
    // All nine spots enter the mean, since no quadrant holds more than five.
    EXPECT_DOUBLE_EQ(got.level, mean({{3, 1},
                                      {std::hypot(3, 1), 1},
                                      {4, 1},
                                      {std::hypot(4, 1), 1},
                                      {5, 1},
                                      {5, 7},
                                      {5, 20},
                                      {std::hypot(2, 4), 20},
                                      {std::hypot(2, 3), 30}}));
}

} // namespace
